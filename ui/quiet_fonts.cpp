/*
 * Drops one family of Qt warnings and hands other messages to the handler installed before.
 */
#include "ui/quiet_fonts.h"

#include <QString>
#include <QtGlobal>

namespace kestrin {
namespace {

QtMessageHandler handedOn = nullptr;

void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg &&
        message.trimmed().startsWith(QLatin1String("OpenType support missing for")))
        return;
    if (handedOn) handedOn(type, context, message);
}

}  // namespace

void KeepFontNoticesQuiet() {
    // Installed twice, Filter would be handed itself and recurse.
    if (!handedOn) handedOn = qInstallMessageHandler(Filter);
}

}  // namespace kestrin
