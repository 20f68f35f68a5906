#!/usr/bin/python3
"""A FUSE file system over a backing folder that fails on demand.

    failing_fs.py BACKING MOUNTPOINT [--control FILE] [--store-on-close]

It runs in the foreground until unmounted. Every call passes through to the
backing folder, except that the operations named in the control file fail
with the errno named beside them, one "OPERATION ERRNO" a line, for example

    flush ENOSPC
    write EIO

The file is read again whenever it has changed; a missing or empty file
fails nothing. Write it elsewhere and rename it into place, so that no call
sees it half-written. The operations: write, flush, fsync, fsyncdir (the
flush of a folder), store (the upload of a file in store-on-close mode),
and chmod, chown and utimens (a change of a file's mode, owner or times).

--store-on-close keeps what is written to a file in memory and stores it in
the backing file only when the file is flushed (at each close, and at fsync),
as a file system that uploads a file when it is closed does. A store that
fails leaves the backing file as it was before the writes: a new file stays
empty.
"""

import argparse
import errno
import os
import sys
import threading

try:
    import fusepy as fuse
except ImportError:  # installed under the other name
    import fuse


class FailingFs(fuse.Operations):
    use_ns = True
    # Calls on a file that is open but no longer named come without a path.
    flag_nullpath_ok = 1

    def __init__(self, backing, control, store_on_close):
        self.backing = os.path.realpath(backing)
        self.control = control
        self.store_on_close = store_on_close
        self.mutex = threading.Lock()
        self.control_seen = None
        self.failing = {}
        # In store-on-close mode, per open handle: the data written and not
        # yet stored, and the times last set on the file.
        self.pending = {}

    def full(self, path):
        return self.backing + path

    # The injected failures.
    def fail(self, operation):
        if not self.control:
            return
        try:
            st = os.stat(self.control)
            seen = (st.st_ino, st.st_mtime_ns, st.st_size)
        except OSError:
            seen = None
        with self.mutex:
            if seen != self.control_seen:
                failing = {}
                if seen is not None:
                    try:
                        with open(self.control) as text:
                            for line in text:
                                words = line.split()
                                if len(words) == 2:
                                    failing[words[0]] = (int(words[1]) if words[1].isdigit()
                                                            else getattr(errno, words[1], errno.EIO))
                    except OSError:
                        pass
                self.failing = failing
                self.control_seen = seen
            error = self.failing.get(operation)
        if error:
            raise fuse.FuseOSError(error)

    # Files and folders, as the backing folder has them.
    def getattr(self, path, fh=None):
        st = os.fstat(fh) if fh is not None else os.lstat(self.full(path))
        attrs = {key: getattr(st, key) for key in
                 ('st_mode', 'st_nlink', 'st_uid', 'st_gid', 'st_size', 'st_ino',
                  'st_blocks', 'st_atime_ns', 'st_mtime_ns', 'st_ctime_ns')}
        attrs['st_atime'] = attrs.pop('st_atime_ns')
        attrs['st_mtime'] = attrs.pop('st_mtime_ns')
        attrs['st_ctime'] = attrs.pop('st_ctime_ns')
        if self.store_on_close:
            with self.mutex:
                for handle, entry in self.pending.items():
                    if entry['ino'] == st.st_ino and entry['data'] is not None:
                        attrs['st_size'] = len(entry['data'])
                        if entry['times']:
                            attrs['st_atime'], attrs['st_mtime'] = entry['times']
                        break
        return attrs

    def access(self, path, mode):
        if not os.access(self.full(path), mode):
            raise fuse.FuseOSError(errno.EACCES)

    def readdir(self, path, fh):
        return ['.', '..'] + os.listdir(self.full(path))

    def readlink(self, path):
        return os.readlink(self.full(path))

    def mknod(self, path, mode, dev):
        os.mknod(self.full(path), mode, dev)

    def mkdir(self, path, mode):
        os.mkdir(self.full(path), mode)

    def rmdir(self, path):
        os.rmdir(self.full(path))

    def unlink(self, path):
        os.unlink(self.full(path))

    def symlink(self, target, source):
        os.symlink(source, self.full(target))

    def link(self, target, source):
        os.link(self.full(source), self.full(target))

    def rename(self, old, new):
        os.rename(self.full(old), self.full(new))

    def chmod(self, path, mode):
        self.fail('chmod')
        os.chmod(self.full(path), mode)

    def chown(self, path, uid, gid):
        self.fail('chown')
        os.lchown(self.full(path), uid, gid)

    def utimens(self, path, times=None):
        self.fail('utimens')
        os.utime(self.full(path), ns=times) if times else os.utime(self.full(path))
        if self.store_on_close and times:
            ino = os.lstat(self.full(path)).st_ino
            with self.mutex:
                for entry in self.pending.values():
                    if entry['ino'] == ino:
                        entry['times'] = times

    def statfs(self, path):
        st = os.statvfs(self.full(path))
        return {key: getattr(st, key) for key in
                ('f_bavail', 'f_bfree', 'f_blocks', 'f_bsize', 'f_favail', 'f_ffree',
                 'f_files', 'f_flag', 'f_frsize', 'f_namemax')}

    # Open files: the handle is the backing file's descriptor.
    def opened(self, fd, flags):
        if self.store_on_close and (flags & os.O_ACCMODE) != os.O_RDONLY:
            data = bytearray()
            if not flags & os.O_TRUNC:
                size = os.fstat(fd).st_size
                data = bytearray(os.pread(fd, size, 0)) if size else bytearray()
            with self.mutex:
                self.pending[fd] = {'ino': os.fstat(fd).st_ino, 'data': data,
                                    'dirty': bool(flags & os.O_TRUNC), 'times': None}
        return fd

    def open(self, path, flags):
        # Written files are read back, in store-on-close mode from memory.
        access = flags & os.O_ACCMODE
        if self.store_on_close and access == os.O_WRONLY:
            flags = (flags & ~os.O_ACCMODE) | os.O_RDWR
        fd = os.open(self.full(path), flags & ~os.O_TRUNC if self.store_on_close else flags)
        return self.opened(fd, flags)

    def create(self, path, mode, fi=None):
        flags = os.O_RDWR | os.O_CREAT | os.O_EXCL
        fd = os.open(self.full(path), flags, mode)
        return self.opened(fd, flags | os.O_TRUNC)

    def read(self, path, size, offset, fh):
        with self.mutex:
            entry = self.pending.get(fh)
            if entry is not None:
                return bytes(entry['data'][offset:offset + size])
        return os.pread(fh, size, offset)

    def write(self, path, data, offset, fh):
        self.fail('write')
        with self.mutex:
            entry = self.pending.get(fh)
            if entry is not None:
                buffer = entry['data']
                if len(buffer) < offset:
                    buffer.extend(bytes(offset - len(buffer)))
                buffer[offset:offset + len(data)] = data
                entry['dirty'] = True
                return len(data)
        return os.pwrite(fh, data, offset)

    def truncate(self, path, length, fh=None):
        with self.mutex:
            entry = self.pending.get(fh) if fh is not None else None
            if entry is not None:
                buffer = entry['data']
                if len(buffer) > length:
                    del buffer[length:]
                else:
                    buffer.extend(bytes(length - len(buffer)))
                entry['dirty'] = True
                return
        if fh is not None:
            os.ftruncate(fh, length)
        else:
            os.truncate(self.full(path), length)

    # In store-on-close mode, the upload: the whole file, then its times again.
    def store(self, fh):
        with self.mutex:
            entry = self.pending.get(fh)
            if entry is None or not entry['dirty']:
                return
            data = bytes(entry['data'])
            times = entry['times']
        self.fail('store')
        os.pwrite(fh, data, 0)
        os.ftruncate(fh, len(data))
        if times:
            os.utime(fh, ns=times)
        with self.mutex:
            entry['dirty'] = False

    def flush(self, path, fh):
        self.fail('flush')
        self.store(fh)

    def fsync(self, path, datasync, fh):
        self.fail('fsync')
        self.store(fh)
        if datasync:
            os.fdatasync(fh)
        else:
            os.fsync(fh)

    def fsyncdir(self, path, datasync, fh):
        self.fail('fsyncdir')

    def release(self, path, fh):
        with self.mutex:
            self.pending.pop(fh, None)
        os.close(fh)


def main():
    parser = argparse.ArgumentParser(description='A FUSE file system that fails on demand.')
    parser.add_argument('backing')
    parser.add_argument('mountpoint')
    parser.add_argument('--control', help='the file naming the operations that fail')
    parser.add_argument('--store-on-close', action='store_true')
    args = parser.parse_args()
    fuse.FUSE(FailingFs(args.backing, args.control, args.store_on_close), args.mountpoint,
              foreground=True, nothreads=False, hard_remove=True, use_ino=True,
              big_writes=True, max_write=131072, attr_timeout=0, entry_timeout=0,
              negative_timeout=0, fsname='failing_fs', subtype='failing_fs')


if __name__ == '__main__':
    sys.exit(main())
