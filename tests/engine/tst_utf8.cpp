// The one UTF-8 decoder: what it takes for a code point, and every form it
// refuses, which the names that hold them keep byte for byte.

#include <QTest>

#include "engine/utf8.h"

using namespace kestrin;

// Qt Test runs each test slot once for each row its _data slot adds. One test goes from bytes to a
// code point, the other from a code point to bytes and back.
class Utf8Test : public QObject {
    Q_OBJECT
  private slots:
    void decodes_data();
    void decodes();
    void encodesWhatItDecodes_data();
    void encodesWhatItDecodes();
};

// Accepted rows sit at the edges of the ranges: ED 9F BF gives 0xD000 + 0x7C0 + 0x3F = 0xD7FF, the
// last before the surrogates.
void Utf8Test::decodes_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("length");  // 0: not a valid sequence
    QTest::addColumn<uint>("code");
    QTest::newRow("ASCII") << QByteArray("Ab") << 1 << 0x41u;
    QTest::newRow("two bytes, first") << QByteArray("\xc2\x80") << 2 << 0x80u;
    QTest::newRow("two bytes, last") << QByteArray("\xdf\xbf") << 2 << 0x7ffu;
    QTest::newRow("three bytes, first") << QByteArray("\xe0\xa0\x80") << 3 << 0x800u;
    // The trailing x must stay unread: four bytes go in, three are taken.
    QTest::newRow("byte-order mark") << QByteArray("\xef\xbb\xbfx") << 3 << 0xfeffu;
    QTest::newRow("before the surrogates") << QByteArray("\xed\x9f\xbf") << 3 << 0xd7ffu;
    QTest::newRow("after the surrogates") << QByteArray("\xee\x80\x80") << 3 << 0xe000u;
    QTest::newRow("four bytes, first") << QByteArray("\xf0\x90\x80\x80") << 4 << 0x10000u;
    QTest::newRow("four bytes, last") << QByteArray("\xf4\x8f\xbf\xbf") << 4 << 0x10ffffu;
    QTest::newRow("empty") << QByteArray() << 0 << 0u;
    QTest::newRow("continuation byte") << QByteArray("\x80") << 0 << 0u;
    QTest::newRow("overlong, C0") << QByteArray("\xc0\x80") << 0 << 0u;
    QTest::newRow("overlong, C1") << QByteArray("\xc1\x81") << 0 << 0u;
    // Its bits would give 0x7FF, which fits in two bytes (DF BF).
    QTest::newRow("overlong, three bytes") << QByteArray("\xe0\x9f\xbf") << 0 << 0u;
    QTest::newRow("overlong, four bytes") << QByteArray("\xf0\x8f\xbf\xbf") << 0 << 0u;
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << 0 << 0u;
    QTest::newRow("past U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << 0 << 0u;
    QTest::newRow("lead byte F5") << QByteArray("\xf5\x80\x80\x80") << 0 << 0u;
    // Keeping only the low three bits of F8 would give 0x10400, a code point in range, so the lead
    // byte itself has to be refused.
    QTest::newRow("lead byte F8") << QByteArray("\xf8\x90\x90\x80") << 0 << 0u;
    QTest::newRow("lead byte FF") << QByteArray("\xff") << 0 << 0u;
    QTest::newRow("cut") << QByteArray("\xe2\x82") << 0 << 0u;
    // The literal is split because A is a hex digit and would otherwise be read as part of the
    // \x82 escape.
    QTest::newRow("ASCII where a continuation belongs") << QByteArray(
                                                               "\xe2\x82"
                                                               "A")
                                                        << 0 << 0u;
}

void Utf8Test::decodes() {
    QFETCH(QByteArray, text);
    QFETCH(int, length);
    QFETCH(uint, code);
    char32_t decoded = 0;
    const std::size_t got =
        DecodeUtf8(std::string_view(text.constData(), std::size_t(text.size())), decoded);
    QCOMPARE(int(got), length);
    // For a refused sequence only the length counts; the 0 in its code column is never compared.
    if (length > 0) QCOMPARE(uint(decoded), code);
}

void Utf8Test::encodesWhatItDecodes_data() {
    QTest::addColumn<uint>("code");
    // Both sides of each change in length, such as 0x7F (one byte) and 0x80 (two).
    for (const uint code :
         {0x0u, 0x7fu, 0x80u, 0x7ffu, 0x800u, 0xfeffu, 0xffffu, 0x10000u, 0x10ffffu}) {
        QTest::addRow("U+%04X", code) << code;
    }
}

void Utf8Test::encodesWhatItDecodes() {
    QFETCH(uint, code);
    std::string text;
    AppendUtf8(char32_t(code), text);
    QCOMPARE(text.size(), Utf8Length(char32_t(code)));
    char32_t decoded = 0;
    // U+0000 encodes to one zero byte, so its length of 1 stays distinct from the 0 of a refusal.
    QCOMPARE(DecodeUtf8(text, decoded), text.size());
    QCOMPARE(uint(decoded), code);
}

QTEST_APPLESS_MAIN(Utf8Test)
#include "tst_utf8.moc"
