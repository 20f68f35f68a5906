#!/usr/bin/env python3
"""Runs the benchmarks and prints each figure beside its reference measured
in the same run, with its limit where it has one.

    scripts/bench.sh [SECTION...]     builds the benchmark programs, then runs this
    scripts/bench.py --list           names the sections

Work folders go under ${BENCH_DIR:-/tmp}; moves across file systems go from
there to /dev/shm and back. Without arguments every section runs, in the
order below; arguments pick sections (they run in that order all the same):

listing   a folder of 100,000 empty files listed and previewed, against
          `find DIR -maxdepth 1 -type f | sort -f`; the main window's lists
          filled from it, its output folder looked up, every other entry
          deleted.
million   the input listing at 1,000 to 1,000,000 files (BENCH_SIZES), whole
          processes side by side with find | sort -f, with their peak memory;
          the program started in the folder (to its window shown, and its
          memory and the time of the preview's marks, which follow the
          window); the cost of a file and its growth a decade; the listing and preview beside an in-process floor
          (getdents64 and a byte-order sort); medians of BENCH_ROUNDS (at
          least 5) interleaved rounds.
transfer  20,000 files of 4 KiB copied and moved, against cp and mv; the same
          Copy through the progress window against a sink that does nothing;
          100,000 files of 512 bytes copied, a copy cancelled halfway, moved,
          with the peak memory.
pool      the runs by a pool of workers beside cp and mv: medians of
          interleaved rounds, warm and cold (the page cache dropped before
          each round, as root), moves within a file system and from /dev/shm
          to the disk, system calls a file (strace), 100 files of 64 MiB and
          one of 2 GiB (warm, with and without sync, and cold; the 64 MiB
          files cold against eight threads of a plain copy_file_range loop,
          bench_copy_floor), and the progress window's longest gap.
          BENCH_POOL=large runs the rows of the 64 MiB and 2 GiB files
          alone, BENCH_POOL=one those of the 2 GiB file.
large     sparse, cloned (XFS with reflink, as root) and large files, many
          small files moved from /dev/shm to the disk, the progress window
          during a large file.
fuse      2,000 small files moved onto a FUSE file system (the tests' own,
          tests/support/failing_fs.py, failing nothing), against mv.
sshfs     2,000 files of 64 KiB copied onto sshfs to this machine (an sshd of
          its own on 127.0.0.1, as root), against cp.
window    runs through the real main window and progress window on X
          (Xvfb), from the click on Renname to the progress window hidden,
          beside cp -pR and mv in interleaved rounds (medians), warm and
          cold (the page cache dropped just before the click, and just
          before cp or mv, as root): 20,000 files of 4 KiB moved between two
          folders of one file system and copied; a Copy of 1,000,000 empty
          files (BENCH_MILLION_ROUNDS rounds, 3 unless set) with the
          program's memory before the click and its peak until the window
          is hidden, and the longest gap between the window's repaints.
          BENCH_WINDOW_ROWS picks some of these rows (words of "move copy
          million"; all of them unless set).
start     from launch to the window shown, on X (Xvfb) against plain Qt
          windows, and under Wayland (a headless sway run by a throwaway
          user, as root) against X; medians of BENCH_ROUNDS (at least 5,
          15 unless set) interleaved rounds.

Every mount and service a section starts is a context manager on an
ExitStack: an exception, Ctrl-C or SIGTERM unmounts and stops them in the
reverse order they were started, and the work folders go last.
"""

from __future__ import annotations

import argparse
import contextlib
import math
import os
import pwd
import re
import select
import shutil
import signal
import socket
import statistics
import subprocess
import sys
import tempfile
import time
from collections.abc import Callable, Iterator, Sequence
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BIN = ROOT / "build" / "default" / "bench"
PROGRAM = ROOT / "build" / "default" / "app" / "kestrinrenamer"
BENCH_TRANSFER = BIN / "bench_transfer"
GNU_TIME = "/usr/bin/time"  # its %M: a process's peak resident memory
SYSTEM_PYTHON = "/usr/bin/python3"  # Debian's, which has python3-fusepy
DROP_CACHES = Path("/proc/sys/vm/drop_caches")

KIB = 1024
MIB = 1024 * KIB
GIB = 1024 * MIB

Command = Sequence["str | os.PathLike[str]"]


class LeftOut(Exception):
    """A part of a section that cannot run here; the message says why."""


class CommandFailed(Exception):
    """A command the benchmarks depend on (not one being timed) failed."""


class Stopped(BaseException):
    """SIGTERM or SIGHUP: unwinds like KeyboardInterrupt does."""

    def __init__(self, signum: int) -> None:
        super().__init__(signal.Signals(signum).name)
        self.signum = signum


# ---------------------------------------------------------------- processes


def argv(command: Command) -> list[str]:
    return [os.fspath(part) for part in command]


def run(command: Command, *, quiet: bool = False, **options) -> None:
    """A step of the set-up: it must succeed."""
    output = subprocess.DEVNULL if quiet else None
    done = subprocess.run(argv(command), stdout=output, stderr=output, **options)
    if done.returncode != 0:
        raise CommandFailed(f"{' '.join(argv(command))}: exit status {done.returncode}")


def warn_failed(command: Command, returncode: int) -> None:
    if returncode != 0:
        print(f"warning: {' '.join(argv(command))[:200]}: exit status {returncode}",
              file=sys.stderr, flush=True)


def output_of(command: Command, *, quiet_stderr: bool = False, **options) -> str:
    """The standard output of a benchmark program (a failure is only warned of)."""
    done = subprocess.run(argv(command), stdout=subprocess.PIPE, text=True,
                          stderr=subprocess.DEVNULL if quiet_stderr else None, **options)
    warn_failed(command, done.returncode)
    return done.stdout


@dataclass
class Finished:
    """One whole process (or pipeline), timed from outside."""

    ms: float  # wall time, from before the first start to the last exit
    peak_mib: float | None  # peak resident memory (of a pipeline, its largest
    #                         process's); None where it was not measured
    returncode: int


def peak_kib_of(report: Path) -> int:
    """The %M that /usr/bin/time wrote (its last line, after any note of a signal)."""
    lines = report.read_text().split()
    return int(lines[-1]) if lines and lines[-1].isdigit() else 0


def run_timed(*pipeline: Command, output: Path | None = None, peak_memory: bool = False,
              quiet_stderr: bool = False, cwd: Path | None = None,
              env: dict[str, str] | None = None) -> Finished:
    """Runs the commands as a pipeline (each one's output the next one's
    input), the last one's output to the file output (or nowhere); its wall
    time with perf_counter_ns.

    With peak_memory, each process is started by /usr/bin/time, which
    reports the peak resident memory of the process it forks. os.wait4 from
    here cannot: a child's ru_maxrss is never less than the resident memory
    of the process that forked it, this Python's own 10 MiB or more, which
    would hide the reference's 2 or 3 MiB. Without /usr/bin/time, None."""
    sink = open(output, "wb") if output is not None else subprocess.DEVNULL
    stderr = subprocess.DEVNULL if quiet_stderr else None
    reports: list[Path] = []
    if peak_memory and os.access(GNU_TIME, os.X_OK):
        for _ in pipeline:
            handle, name = tempfile.mkstemp(prefix="rss.", dir=output.parent if output else None)
            os.close(handle)
            reports.append(Path(name))
    processes: list[subprocess.Popen] = []
    try:
        start = time.perf_counter_ns()
        for index, command in enumerate(pipeline):
            last = index == len(pipeline) - 1
            wrapper = [GNU_TIME, "-f", "%M", "-o", reports[index]] if reports else []
            stdin = processes[-1].stdout if processes else subprocess.DEVNULL
            processes.append(subprocess.Popen(
                argv([*wrapper, *command]), stdin=stdin,
                stdout=sink if last else subprocess.PIPE, stderr=stderr, cwd=cwd, env=env))
            if stdin is not subprocess.DEVNULL:
                stdin.close()  # the next process holds the pipe now
        for process in processes:
            process.wait()
        end = time.perf_counter_ns()
        for process, command in zip(processes, pipeline):
            warn_failed(command, process.returncode)
        peak = max(peak_kib_of(report) for report in reports) / 1024 if reports else None
    except BaseException:
        for process in processes:
            if process.returncode is None:
                process.kill()
                process.wait()
        raise
    finally:
        if output is not None:
            sink.close()
        remove(*reports)
    returncode = next((p.returncode for p in processes if p.returncode != 0), 0)
    return Finished((end - start) / 1e6, peak, returncode)


def time_ms(*pipeline: Command, **options) -> float:
    """The wall time of one command or pipeline, in milliseconds."""
    return run_timed(*pipeline, **options).ms


def time_of(step: Callable[[], object]) -> float:
    """The wall time of a step of several commands, in milliseconds."""
    start = time.perf_counter_ns()
    step()
    return (time.perf_counter_ns() - start) / 1e6


def find_sort(folder: Path) -> tuple[Command, Command]:
    """The reference listing: find DIR -maxdepth 1 -type f | sort -f."""
    return (["find", folder, "-maxdepth", "1", "-type", "f"], ["sort", "-f"])


def start_service(command: Command, log: Path, **options) -> subprocess.Popen:
    """A process in a session of its own, so that Ctrl-C reaches it only
    through the clean-up, in its turn."""
    with open(log, "wb") as out:
        return subprocess.Popen(argv(command), stdin=subprocess.DEVNULL, stdout=out,
                                stderr=subprocess.STDOUT, start_new_session=True, **options)


def stop(process: subprocess.Popen, timeout: float = 10) -> None:
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def first_line(path: Path) -> str:
    try:
        return path.read_text(errors="replace").partition("\n")[0]
    except OSError:
        return ""


def wait_until(ready: Callable[[], bool], seconds: float,
               alive: Callable[[], bool] = lambda: True) -> bool:
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if ready():
            return True
        if not alive():
            break
        time.sleep(0.05)
    return ready()


# --------------------------------------------------------------- statistics


def median(values: Sequence[float]) -> float:
    """The middle value; of an even count, the mean of the middle two."""
    return statistics.median(values) if values else 0.0


def minimum(values: Sequence[float]) -> float:
    return min(values) if values else 0.0


def interleaved(rounds: int, **measures: Callable[[], float]) -> dict[str, list[float]]:
    """Each measure once a round, in the order given, for the rounds: the
    figures of each measure, by name."""
    runs: dict[str, list[float]] = {name: [] for name in measures}
    for _ in range(rounds):
        for name, measure in measures.items():
            runs[name].append(measure())
    return runs


def rounds_from_environment(default: int) -> int:
    return max(5, int(os.environ.get("BENCH_ROUNDS") or default))


# ------------------------------------------------------------ figure rows


def ok(fits: bool) -> str:
    return "ok" if fits else "OVER"


def row(label: str, ours: float, unit: str, ref_label: str, ref: float,
        limit: float | None) -> None:
    """A figure beside its reference, the ratio and the limit of the ratio."""
    ratio = ours / ref if ref > 0 else 0.0
    line = (f"{label:<30} {ours:8.1f} {unit}   {ref_label:<16} {ref:8.1f} {unit}"
            f"   ratio {ratio:.2f}")
    if limit is None:
        line += " (no limit)"
    else:
        line += f" (limit {limit:.2f}) {ok(ratio <= limit)}"
    print(line)


def figure(label: str, text: str) -> None:
    """A figure without a reference: the label padded as in row."""
    print(f"{label:<30} {text}")


def heading(text: str) -> None:
    print(f"== {text}")


def grouped(count: int) -> str:
    """Digits grouped by threes: 1000000 as 1,000,000."""
    return f"{count:,}"


def number(text: str | None) -> float:
    """A figure printed by a benchmark program; a missing one counts as 0."""
    try:
        return float(text or 0)
    except ValueError:
        return 0.0


def tab_pairs(text: str) -> list[tuple[str, str]]:
    """The label and value of each line a benchmark program prints."""
    pairs = []
    for line in text.splitlines():
        label, _, value = line.partition("\t")
        pairs.append((label, value))
    return pairs


def field(text: str, prefix: str) -> str:
    """The value of the first line whose label begins with prefix."""
    return next((value for label, value in tab_pairs(text) if label.startswith(prefix)), "")


def workers_of(output: Path) -> str:
    """The workers a bench_transfer run chose: the third field of its line."""
    fields = [line.split("\t") for line in output.read_text().splitlines()]
    return "\n".join(f[2] for f in fields if len(f) > 2)


# ----------------------------------------------------------- files, folders


def fresh(*folders: Path) -> None:
    """Each folder emptied (made anew), then sync."""
    for folder in folders:
        shutil.rmtree(folder, ignore_errors=True)
        folder.mkdir(parents=True)
    os.sync()


def remove(*paths: Path) -> None:
    for path in paths:
        if path.is_dir() and not path.is_symlink():
            shutil.rmtree(path, ignore_errors=True)
        else:
            with contextlib.suppress(FileNotFoundError):
                path.unlink()


def entries(folder: Path) -> list[str]:
    """folder/* as the shell expands it (in byte order, under C.UTF-8)."""
    return sorted(os.path.join(folder, name) for name in os.listdir(folder)
                  if not name.startswith("."))


def into(folder: Path) -> str:
    """A destination folder as cp and mv are given it: with a slash."""
    return os.path.join(folder, "")


def move_back(src: Path, dst: Path) -> None:
    """Every file of src moved into dst with mv (untimed: between rounds)."""
    if names := entries(src):
        run(["mv", *names, into(dst)])


def make_empty_files(folder: Path, *patterns: tuple[str, int]) -> None:
    """Empty files named pattern.format(i) for i = 1..count, as touch makes them."""
    folder.mkdir(parents=True, exist_ok=True)
    for pattern, count in patterns:
        for i in range(1, count + 1):
            os.close(os.open(folder / pattern.format(i), os.O_WRONLY | os.O_CREAT, 0o666))


def make_files(folder: Path, count: int, size: int) -> None:
    """count files of size bytes, by bench_transfer make."""
    folder.mkdir(parents=True, exist_ok=True)
    run([BENCH_TRANSFER, "make", folder, str(count), str(size)])


def write_repeated(path: Path, line: bytes, size: int) -> None:
    """size bytes of line over and over, as head -c SIZE < <(yes LINE) makes."""
    chunk = line * (MIB // len(line))
    with open(path, "wb") as out:
        left = size
        while left > 0:
            out.write(chunk if left >= len(chunk) else chunk[:left])
            left -= len(chunk)


def write_random(path: Path, size: int) -> None:
    """size bytes of /dev/urandom."""
    with open(path, "wb") as out:
        for at in range(0, size, MIB):
            out.write(os.urandom(min(MIB, size - at)))


def make_sparse(path: Path, size: int) -> None:
    """A file of size bytes holding three 4 KiB pieces of data: at its
    start, in its middle and at its end; the rest holes."""
    blocks = size // 4096
    with open(path, "wb") as out:
        out.truncate(size)
        for block in (0, blocks // 2, blocks - 1):
            os.pwrite(out.fileno(), os.urandom(4096), block * 4096)


def allocated_kib(path: Path) -> int:
    return os.stat(path).st_blocks * 512 // KIB


def used_kib(path: Path) -> int:
    """The used space of path's file system, as df reports it."""
    fs = os.statvfs(path)
    return (fs.f_blocks - fs.f_bfree) * fs.f_frsize // KIB


def avail_kib(path: Path) -> int:
    fs = os.statvfs(path)
    return fs.f_bavail * fs.f_frsize // KIB


def mount_type(path: Path) -> str | None:
    """The file system type mounted on path (the last mount there), or None."""
    target = os.path.realpath(path)
    found = None
    with open("/proc/self/mountinfo") as mounts:
        for line in mounts:
            fields = line.split()
            point = re.sub(r"\\([0-7]{3})", lambda m: chr(int(m[1], 8)), fields[4])  # \040: a space
            if point == target:
                found = fields[fields.index("-") + 1]
    return found


def unmount(point: Path, fuse: bool = False) -> None:
    """fusermount -u (for FUSE), else umount, else umount -l."""
    tries = ([["fusermount", "-u", point]] if fuse else []) + \
        [["umount", point], ["umount", "-l", point]]
    for command in tries:
        if mount_type(point) is None:
            return
        subprocess.run(argv(command), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if mount_type(point) is not None:
        print(f"warning: {point} is still mounted", file=sys.stderr)


def cores() -> int:
    return len(os.sched_getaffinity(0))


def is_root() -> bool:
    return os.geteuid() == 0


def drop_caches() -> None:
    """sync, then the page cache, dentries and inodes dropped (as root)."""
    os.sync()
    DROP_CACHES.write_text("3\n")


def can_drop_caches() -> bool:
    return is_root() and os.access(DROP_CACHES, os.W_OK)


def calls_per_file(files: int, command: Command, work: Path) -> float | None:
    """System calls a file: the total of strace -c -f over the files."""
    summary = work / "strace"
    done = subprocess.run(["strace", "-c", "-f", "-o", summary, *argv(command)],
                          stdout=subprocess.DEVNULL)
    warn_failed(command, done.returncode)
    try:
        for line in summary.read_text().splitlines():
            fields = line.split()
            if fields and fields[-1] == "total":
                return int(fields[3]) / files
    except (OSError, IndexError, ValueError):
        pass
    return None


def format_calls(calls: float | None) -> str:
    return f"{calls:8.1f}" if calls is not None else f"{'-':>8}"


# ------------------------------------------------ mounts and services


@contextlib.contextmanager
def work_folder() -> Iterator[Path]:
    """The work folder under ${BENCH_DIR:-/tmp}, removed at the end."""
    folder = Path(tempfile.mkdtemp(prefix="kestrin-bench.", dir=os.environ.get("BENCH_DIR") or "/tmp"))
    try:
        yield folder
    finally:
        shutil.rmtree(folder, ignore_errors=True)


@contextlib.contextmanager
def shm_folder(work: Path, prefix: str) -> Iterator[Path]:
    """A work folder in /dev/shm, removed at the end; LeftOut where /dev/shm
    is missing or on the work folder's file system."""
    shm = Path("/dev/shm")
    if not shm.is_dir() or os.stat(shm).st_dev == os.stat(work).st_dev:
        raise LeftOut(f"/dev/shm is missing or on the file system of {work}")
    folder = Path(tempfile.mkdtemp(prefix=f"{prefix}.", dir=shm))
    try:
        yield folder
    finally:
        shutil.rmtree(folder, ignore_errors=True)


@contextlib.contextmanager
def xfs_image(work: Path, size: str = "1200M") -> Iterator[Path]:
    """An XFS image with reflink on a loop device, mounted at work/xfs;
    unmounted and removed at the end."""
    if not is_root() or shutil.which("mkfs.xfs") is None:
        raise LeftOut("mounting an XFS image needs root and mkfs.xfs from xfsprogs")
    image, point = work / "xfs.img", work / "xfs"
    try:
        try:
            run(["truncate", "-s", size, image])
            run(["mkfs.xfs", "-q", "-m", "reflink=1", image])
            point.mkdir(parents=True, exist_ok=True)
            run(["mount", "-o", "loop", image, point])
        except CommandFailed as failure:
            raise LeftOut(f"the XFS image could not be made or mounted ({failure})") from None
        try:
            yield point
        finally:
            unmount(point)
    finally:
        remove(image)


@contextlib.contextmanager
def fuse_mount(work: Path) -> Iterator[Path]:
    """The tests' FUSE file system (tests/support/failing_fs.py, failing
    nothing) over work/fuse-backing, mounted at work/fuse; unmounted and its
    process ended at the end."""
    if not os.path.exists("/dev/fuse") or subprocess.run(
            [SYSTEM_PYTHON, "-c", "import fusepy"], stderr=subprocess.DEVNULL).returncode != 0:
        raise LeftOut("it needs /dev/fuse and python3-fusepy")
    backing, point, log = work / "fuse-backing", work / "fuse", work / "fuse.log"
    backing.mkdir()
    point.mkdir()
    process = start_service([SYSTEM_PYTHON, ROOT / "tests/support/failing_fs.py", backing, point], log)
    try:
        mounted = lambda: (mount_type(point) or "").startswith("fuse")
        if not wait_until(mounted, 10, alive=lambda: process.poll() is None):
            raise LeftOut(f"the FUSE file system was not mounted: {first_line(log)}")
        try:
            yield point
        finally:
            unmount(point, fuse=True)
    finally:
        try:
            process.wait(10)  # it ends once unmounted
        except subprocess.TimeoutExpired:
            stop(process)
        remove(backing, point, log)


@contextlib.contextmanager
def sshd(ssh_dir: Path) -> Iterator[int]:
    """An sshd of the benchmark's own on 127.0.0.1 and a free port, with a
    throwaway host key and user key (ssh_dir/user_key) in ssh_dir; its port.
    Stopped at the end."""
    Path("/run/sshd").mkdir(parents=True, exist_ok=True)
    for key in ("host_key", "user_key"):
        run(["ssh-keygen", "-q", "-t", "ed25519", "-N", "", "-f", ssh_dir / key])
    shutil.copyfile(ssh_dir / "user_key.pub", ssh_dir / "authorized_keys")
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        port = probe.getsockname()[1]
    log = ssh_dir / "sshd.log"
    process = start_service(
        ["/usr/sbin/sshd", "-D", "-e", "-f", "/dev/null", "-p", str(port),
         "-o", "ListenAddress=127.0.0.1", "-o", f"HostKey={ssh_dir / 'host_key'}",
         "-o", f"AuthorizedKeysFile={ssh_dir / 'authorized_keys'}",
         "-o", "PasswordAuthentication=no", "-o", "KbdInteractiveAuthentication=no",
         "-o", "PermitRootLogin=prohibit-password", "-o", "UsePAM=no", "-o", "StrictModes=no",
         "-o", "Subsystem=sftp internal-sftp", "-o", "PidFile=none"], log)
    try:
        wait_until(lambda: "listening" in log.read_text(errors="replace"), 5,
                   alive=lambda: process.poll() is None)
        yield port
    finally:
        stop(process)


@contextlib.contextmanager
def sshfs_mount(port: int, key: Path, remote: Path, point: Path) -> Iterator[Path]:
    """remote mounted at point with sshfs through the sshd on port;
    unmounted at the end."""
    log = point.parent / "sshfs.log"
    with open(log, "wb") as errors:
        done = subprocess.run(
            ["sshfs", "-p", str(port), "-o",
             f"IdentityFile={key},StrictHostKeyChecking=no,UserKnownHostsFile=/dev/null,BatchMode=yes",
             f"root@127.0.0.1:{remote}", os.fspath(point)], stdin=subprocess.DEVNULL, stderr=errors)
    if done.returncode != 0:
        raise LeftOut(f"sshfs could not mount: {first_line(log)}")
    try:
        yield point
    finally:
        unmount(point, fuse=True)


@contextlib.contextmanager
def xvfb(work: Path) -> Iterator[str]:
    """An Xvfb of 1280x1024 on a free display; its DISPLAY. Stopped at the end."""
    read_end, write_end = os.pipe()
    try:
        with open(work / "xvfb.log", "wb") as log:
            process = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                 "-nolisten", "tcp", "-noreset"], stdin=subprocess.DEVNULL, stdout=log,
                stderr=subprocess.STDOUT, pass_fds=(write_end,), start_new_session=True)
        os.close(write_end)
        write_end = -1
        try:
            display = b""
            deadline = time.monotonic() + 10
            while not display.endswith(b"\n") and time.monotonic() < deadline:
                if select.select([read_end], [], [], 0.1)[0]:
                    got = os.read(read_end, 64)
                    if not got:
                        break
                    display += got
            if not display.strip():
                raise LeftOut(f"Xvfb did not start: {first_line(work / 'xvfb.log')}")
            yield ":" + display.decode().strip()
        finally:
            stop(process)
    finally:
        os.close(read_end)
        if write_end >= 0:
            os.close(write_end)


@contextlib.contextmanager
def temporary_user(name: str) -> Iterator[pwd.struct_passwd]:
    """A system user without a home or a login; deleted at the end."""
    run(["useradd", "--system", "--no-create-home", "--home-dir", "/nonexistent",
         "--shell", "/usr/sbin/nologin", name])
    try:
        yield pwd.getpwnam(name)
    finally:
        subprocess.run(["userdel", name], stderr=subprocess.DEVNULL)


@contextlib.contextmanager
def private_folder(owner: pwd.struct_passwd, prefix: str) -> Iterator[Path]:
    """A folder in /tmp of owner's alone (the work folder is closed to other
    users); removed at the end."""
    folder = Path(tempfile.mkdtemp(prefix=f"{prefix}.", dir="/tmp"))
    try:
        os.chown(folder, owner.pw_uid, owner.pw_gid)
        os.chmod(folder, 0o700)
        yield folder
    finally:
        shutil.rmtree(folder, ignore_errors=True)


@contextlib.contextmanager
def sway(user: pwd.struct_passwd, folder: Path, log: Path) -> Iterator[dict[str, str]]:
    """A headless sway run by user, its runtime folder and home folder; the
    environment settings that put a Qt program on it. Stopped at the end."""
    config = folder / "config"
    config.write_text("xwayland disable\noutput HEADLESS-1 resolution 1280x1024\n"
                      'for_window [app_id=".*"] floating enable\n')
    os.chown(config, user.pw_uid, user.pw_gid)
    environment = {"PATH": "/usr/bin:/bin", "XDG_RUNTIME_DIR": str(folder), "HOME": str(folder),
                   "WLR_BACKENDS": "headless", "WLR_LIBINPUT_NO_DEVICES": "1",
                   "WLR_RENDERER": "pixman"}
    process = start_service(
        ["setpriv", f"--reuid={user.pw_name}", f"--regid={user.pw_name}", "--clear-groups",
         "sway", "-c", config], log, env=environment)
    try:
        ipc = lambda: sorted(folder.glob("sway-ipc.*"))
        if not wait_until(lambda: (folder / "wayland-1").is_socket() and bool(ipc()), 10,
                          alive=lambda: process.poll() is None):
            raise LeftOut(f"sway did not start: {first_line(log)}")
        yield {"DISPLAY": "", "WAYLAND_DISPLAY": str(folder / "wayland-1"),
               "SWAYSOCK": str(ipc()[0]), "QT_QPA_PLATFORM": "wayland"}
    finally:
        stop(process)


# ----------------------------------------------------------------- sections


def section_listing(work: Path, stack: contextlib.ExitStack) -> None:
    heading("100,000 empty files: listing and preview (best of 3)")
    many, many_out = work / "many", work / "many-out"
    stack.callback(remove, many, many_out)
    make_empty_files(many, ("Photo_{:06d}.JPG", 50000), ("img {:06d}.jpeg", 50000))
    # An output folder holding every new name the default format gives them.
    make_empty_files(many_out, ("photo_{:06d}.jpg", 50000), ("img {:06d}.jpeg", 50000))
    find_ms = minimum([time_ms(*find_sort(many)) for _ in range(3)])

    listing_ms = 0.0
    for label, value in tab_pairs(output_of([BIN / "bench_listing_preview", many, "3"])):
        if label.startswith("listing"):
            row(label, number(value), "ms", "find | sort -f", find_ms, 1.5)
            if not label.startswith("listing and"):
                listing_ms = number(value)
        elif label.startswith("preview"):
            row(label, number(value), "ms", "find | sort -f", find_ms, 1.0)
        elif label.startswith("peak"):
            figure(label, f"{number(value):8.1f} MiB (limit 100)")

    empty_preview_ms = 0.0
    window = output_of([BIN / "bench_main_window", many, many_out], quiet_stderr=True)
    for label, value in tab_pairs(window):
        if label.startswith("RefreshInput"):
            row(f"main window: {label}", number(value), "ms", "find | sort -f", find_ms, 3.0)
        elif label.startswith("preview") and "empty" in label:
            empty_preview_ms = number(value)
            figure("main window: preview", f"{number(value):8.1f} ms")
        elif label.startswith("preview") and label.endswith("names"):
            # Looking the names up costs one listing of the output folder.
            figure("  output folder of 100,000", f"{number(value):8.1f} ms")
            row("  its looking up", number(value) - empty_preview_ms, "ms", "listing", listing_ms, 1.5)
        elif label.startswith("Delete"):
            figure(f"main window: {label}", f"{number(value):8.1f} ms (well under a second)")
        elif label.startswith("peak"):
            figure(f"main window: {label}", f"{number(value):8.1f} MiB (limit 200)")


def per_file(label: str, us: float, size: int, previous: tuple[int, float] | None) -> None:
    """The cost of one file, and its growth over a decade of sizes from the
    size before; across more than one decade, the growth a decade it amounts to."""
    line = f"{label:<30} {us:8.3f} us a file"
    if previous is not None and previous[1] > 0 and us > 0 and previous[0] != size:
        previous_size, previous_us = previous
        decades = math.log10(size / previous_size)
        growth = ((us / previous_us) ** (1 / decades) - 1) * 100
        line += (f"   {growth:+.0f}% a decade from {grouped(previous_size)} files"
                 f" (limit +30%) {ok(growth <= 30)}")
    print(line)


def section_million(work: Path, stack: contextlib.ExitStack) -> None:
    rounds = rounds_from_environment(5)
    sizes = [int(s) for s in (os.environ.get("BENCH_SIZES") or "1000 10000 100000 1000000").split()]
    folder, out = work / "million", work / "out"
    stack.callback(remove, folder, out)
    previous_whole: tuple[int, float] | None = None
    previous_in: tuple[int, float] | None = None
    for size in sizes:
        heading(f"{grouped(size)} empty files: the input listing, medians of {rounds} interleaved rounds")
        make_empty_files(folder, ("Photo_{:07d}.JPG", size // 2), ("img {:07d}.jpeg", size - size // 2))
        pipe_ms, pipe_mib, whole_ms, whole_mib, inside, started, lp_whole, lp_in, floor = \
            ([] for _ in range(9))
        started_mib, marks, refresh_marks = [], [], []

        def whole(command: Command, times: list[float], peaks: list[float],
                  marks_after: list[float]) -> str:
            """One whole process, timed with its peak memory (without
            /usr/bin/time, the peak it reports itself); its output. The
            process waits for the preview's marks after its window is shown:
            its time is taken to the window shown, its memory with the marks."""
            done = run_timed(command, output=out, peak_memory=True, quiet_stderr=True)
            text = out.read_text()
            after = number(field(text, "marks after shown"))
            marks_after.append(after)
            times.append(done.ms - after)
            peaks.append(done.peak_mib if done.peak_mib is not None
                         else number(field(text, "peak")))
            return text

        for _ in range(rounds):
            done = run_timed(*find_sort(folder), output=out, peak_memory=True, quiet_stderr=True)
            pipe_ms.append(done.ms)
            pipe_mib.append(done.peak_mib)
            inside.append(number(field(whole([BIN / "bench_refresh_input", folder], whole_ms,
                                             whole_mib, refresh_marks), "RefreshInput")))
            whole([BIN / "bench_refresh_input", "--start-in", folder], started, started_mib, marks)
            done = run_timed([BIN / "bench_listing_preview", "--once", folder], output=out,
                             peak_memory=True, quiet_stderr=True)
            lp_whole.append(done.ms)
            lp_in.append(number(field(out.read_text(), "listing and preview")))
            floor.append(number(field(output_of([BIN / "bench_listing_floor", folder, "1"]),
                                      "floor read and sort")))
        remove(folder)

        pipe, ours, in_process = median(pipe_ms), median(whole_ms), median(inside)
        whole_limit = {1000000: 0.7, 100000: 0.5}.get(size)
        row("RefreshInput, whole process", ours, "ms", "find | sort -f", pipe, whole_limit)
        peak = median(whole_mib)
        pipe_peak = f"{median(pipe_mib):.1f}" if None not in pipe_mib else "-"
        line = (f"{'peak memory, whole process':<30} {peak:8.1f} MiB  {'find | sort -f':<16}"
                f" {pipe_peak:>8} MiB")
        if size == 1000000:
            line += f"   (limit 120) {ok(peak <= 120)}"
        print(line)
        figure("RefreshInput, in process",
               f"{in_process:8.1f} ms   (in process: from RefreshInput to the lists shown)")
        row("started in the folder, whole", median(started), "ms", "find | sort -f", pipe,
            0.5 if size == 1000000 else None)
        started_peak = median(started_mib)
        line = f"{'  its peak memory, with marks':<30} {started_peak:8.1f} MiB"
        if size == 1000000:
            line += f"   (limit 120) {ok(started_peak <= 120)}"
        print(line)
        marks_ms = median(marks)
        line = f"{'  the marks after the window':<30} {marks_ms:8.1f} ms"
        if size == 1000000:
            line += f"   (limit 1000) {ok(marks_ms <= 1000)}"
        print(line)
        whole_us = round(ours * 1000 / size, 3)
        in_us = round(in_process * 1000 / size, 3)
        per_file("per file, whole process", whole_us, size, previous_whole)
        per_file("per file, in process", in_us, size, previous_in)
        row("listing and preview, whole", median(lp_whole), "ms", "find | sort -f", pipe,
            0.5 if size == 1000000 else None)
        figure("listing and preview, in process",
               f"{median(lp_in):8.1f} ms   beside the floor, in process: getdents64 and a "
               f"byte-order sort {median(floor):.1f} ms")
        previous_whole, previous_in = (size, whole_us), (size, in_us)


def section_transfer(work: Path, stack: contextlib.ExitStack) -> None:
    heading("20,000 files of 4 KiB into an empty folder (best of 3)")
    src, dst, dst2 = work / "src", work / "dst", work / "dst2"
    big, copy, move, cancel = (work / name for name in ("big", "copy", "move", "cancel"))
    stack.callback(remove, src, dst, dst2, big, copy, move, cancel)
    make_files(src, 20000, 4096)
    os.sync()

    def mv_then_back() -> float:
        ms = time_ms(["mv", *entries(src), into(dst)])
        move_back(dst, src)
        return ms

    def move_then_back() -> float:
        ms = time_ms([BENCH_TRANSFER, "move", src, dst])
        move_back(dst, src)
        return ms

    def in_fresh_dst(measure: Callable[[], float]) -> Callable[[], float]:
        def measured() -> float:
            fresh(dst)
            return measure()
        return measured

    runs = interleaved(
        3,
        cp=in_fresh_dst(lambda: time_ms(["cp", *entries(src), into(dst)])),
        copy=in_fresh_dst(lambda: time_ms([BENCH_TRANSFER, "copy", src, dst])),
        mv=in_fresh_dst(mv_then_back),
        move=in_fresh_dst(move_then_back))
    row("copy run", minimum(runs["copy"]), "ms", "cp", minimum(runs["cp"]), 1.2)
    row("move run", minimum(runs["move"]), "ms", "mv", minimum(runs["mv"]), 1.2)

    heading("the same Copy run through the progress window (offscreen)")
    remove(dst, dst2)
    fresh(dst, dst2)
    pw = dict(tab_pairs(output_of([BIN / "bench_progress_window", src, dst, dst2], quiet_stderr=True)))
    row("copy run, progress window", number(pw.get("progress window")), "ms", "null sink",
        number(pw.get("null sink")), 1.3)
    figure("repaints of the names and bar",
           f"{pw.get('repaints', ''):>8} ({pw.get('repaints per second', '')} a second; at least 10)")

    heading("100,000 files of 512 bytes: Copy, a Copy cancelled after file 50,000, Move")
    remove(src, dst, dst2)
    for folder in (copy, move, cancel):
        folder.mkdir()
    make_files(big, 100000, 512)
    os.sync()
    for label, value in tab_pairs(output_of([BIN / "bench_scale", big, copy, move, cancel])):
        if label.startswith("peak"):
            figure(label, f"{value:>8} MiB (limit 300)")
        else:
            figure(label, f"{value:>8}")


@dataclass
class PoolRun:
    """bench_transfer copy or move, timed as a whole process; the workers it chose."""

    work: Path
    workers: str = ""

    def ms(self, mode: str, src: Path, dst: Path, workers: int | None = None) -> float:
        out = self.work / "out"
        command = [BENCH_TRANSFER, mode, src, dst] + ([str(workers)] if workers else [])
        ms = time_ms(command, output=out)
        self.workers = workers_of(out)
        return ms

    def row(self, label: str, ours: float, ref_label: str, ref: float, limit: float | None) -> None:
        """A median row with the last run's worker count below it."""
        row(label, ours, "ms", ref_label, ref, limit)
        figure("", f"{self.workers:>8} ({cores()} cores)")


def moves_beside_mv(pool: PoolRun, label: str, src: Path, dst: Path, rounds: int,
                    limit: float) -> None:
    """The files of src moved into dst and back, by mv and by the run in
    interleaved rounds; the medians side by side."""
    def by_mv() -> float:
        fresh(dst)
        ms = time_ms(["mv", *entries(src), into(dst)])
        move_back(dst, src)
        return ms

    def by_run() -> float:
        fresh(dst)
        ms = pool.ms("move", src, dst)
        move_back(dst, src)
        return ms

    runs = interleaved(rounds, mv=by_mv, ours=by_run)
    pool.row(label, median(runs["ours"]), "mv", median(runs["mv"]), limit)


def section_pool(work: Path, stack: contextlib.ExitStack) -> None:
    pool = PoolRun(work)
    psrc, pdst, plarge, pone = (work / name for name in ("psrc", "pdst", "plarge", "pone"))
    stack.callback(remove, psrc, pdst, plarge, pone, work / "out", work / "strace")
    # BENCH_POOL=large runs the large-file rows alone, one: the 2 GiB file's.
    only = os.environ.get("BENCH_POOL") or ""
    if only in ("large", "one"):
        large_copies(pool, plarge, pone, pdst, with_many=only == "large")
        remove(plarge, pone, pdst)
        return

    heading("Copy 20,000 files of 4 KiB, warm (medians of 5 interleaved rounds)")
    make_files(psrc, 20000, 4096)
    os.sync()

    def cp_p(before: Callable[[], None] = lambda: None) -> float:
        fresh(pdst)
        before()
        return time_ms(["cp", "-p", *entries(psrc), into(pdst)])

    def run_copy(workers: int | None = None, before: Callable[[], None] = lambda: None) -> float:
        fresh(pdst)
        before()
        return pool.ms("copy", psrc, pdst, workers)

    runs = interleaved(5, cp=cp_p, one=lambda: run_copy(1), ours=run_copy)
    pool.row("copy, warm", median(runs["ours"]), "cp -p", median(runs["cp"]), 0.70)
    row("copy, warm, one worker", median(runs["one"]), "ms", "cp -p", median(runs["cp"]), None)

    if can_drop_caches():
        heading("the same, cold: the page cache dropped before each round (medians of 3)")
        runs = interleaved(3, cp=lambda: cp_p(drop_caches),
                           ours=lambda: run_copy(before=drop_caches))
        pool.row("copy, cold", median(runs["ours"]), "cp -p", median(runs["cp"]), 0.40)
    else:
        print("(the cold rounds need root, to drop the page cache)")

    heading("Move 20,000 files of 4 KiB within one file system (medians of 5)")
    moves_beside_mv(pool, "move within a file system", psrc, pdst, 5, 0.95)

    heading("system calls a file (strace -c -f), 20,000 files")
    fresh(pdst)
    calls = calls_per_file(20000, [BENCH_TRANSFER, "copy", psrc, pdst], work)
    figure("copy", f"{format_calls(calls)}   (limit 10)")
    fresh(pdst)
    figure("cp -p", format_calls(calls_per_file(20000, ["cp", "-p", *entries(psrc), into(pdst)], work)))
    remove(pdst)

    with contextlib.ExitStack() as shm_stack:
        try:
            pshm = shm_stack.enter_context(shm_folder(work, "kestrin-pool"))
        except LeftOut:
            pshm = None
        if pshm is not None:
            make_files(pshm / "src", 2000, 4096)
            heading("Move 2,000 files of 4 KiB from /dev/shm to disk, durable (medians of 7)")
            moves_beside_mv(pool, "move across, durable", pshm / "src", pdst, 7, 1.0)
            fresh(pdst)
            # One more than a copy's: each copy's mark (statx) for the run's record
            # of moves in flight, which proves the copy to the run after a kill.
            calls = calls_per_file(2000, [BENCH_TRANSFER, "move", pshm / "src", pdst], work)
            figure("system calls a file, move across", f"{format_calls(calls)}   (limit 13)")
            remove(pdst)

    large_copies(pool, plarge, pone, pdst)
    remove(plarge, pone, pdst)

    heading("the progress window during the 20,000-file Copy (offscreen)")
    fresh(pdst)
    gaps = dict(tab_pairs(output_of([BIN / "bench_progress_gaps", psrc, pdst], quiet_stderr=True)))
    longest = number(gaps.get("longest gap"))
    figure("longest gap between events", f"{longest:8.1f} ms   (limit 60.0) {ok(longest <= 60)}; "
           f"the copy took {number(gaps.get('copy')):.1f} ms")


def large_copies(pool: PoolRun, plarge: Path, pone: Path, pdst: Path, with_many: bool = True) -> None:
    """100 files of 64 MiB (with_many) and one of 2 GiB copied beside cp,
    with and without sync, warm and cold; the 64 MiB files cold against
    bench_copy_floor."""
    heading("Copy 100 files of 64 MiB, and one of 2 GiB (medians of 5)" if with_many
            else "Copy one file of 2 GiB (medians of 5)")
    pone.mkdir(parents=True, exist_ok=True)
    if with_many:
        plarge.mkdir(parents=True, exist_ok=True)
        for i in range(1, 101):
            write_random(plarge / f"f{i:03d}.bin", 64 * MIB)
    write_repeated(pone / "big.bin", b"kestrin-pool\n", 2 * GIB)
    os.sync()
    for name, folder in (("plarge", plarge), ("pone", pone))[0 if with_many else 1:]:
        def cp_synced() -> float:
            fresh(pdst)
            return time_of(lambda: (run(["cp", *entries(folder), into(pdst)]), os.sync()))

        def copy_synced() -> float:
            fresh(pdst)
            return time_of(lambda: (pool.ms("copy", folder, pdst), os.sync()))

        runs = interleaved(5, cp=cp_synced, ours=copy_synced)
        pool.row(f"copy, {name}", median(runs["ours"]), "cp", median(runs["cp"]), 1.0)

    def cp_alone(folder: Path, before: Callable[[], None] = lambda: None) -> float:
        fresh(pdst)
        before()
        return time_ms(["cp", *entries(folder), into(pdst)])

    def copy_alone(folder: Path, before: Callable[[], None] = lambda: None) -> float:
        fresh(pdst)
        before()
        return pool.ms("copy", folder, pdst)

    runs = interleaved(5, cp=lambda: cp_alone(pone), ours=lambda: copy_alone(pone))
    pool.row("copy, pone, without sync", median(runs["ours"]), "cp", median(runs["cp"]), 1.1)
    if can_drop_caches():
        heading("the same, cold: the page cache dropped before each side (medians of 5)")

        def cold_synced(copy: Callable[[], float]) -> Callable[[], float]:
            return lambda: time_of(lambda: (copy(), os.sync()))

        runs = interleaved(5, cp=cold_synced(lambda: cp_alone(pone, drop_caches)),
                           ours=cold_synced(lambda: copy_alone(pone, drop_caches)))
        pool.row("copy, pone, cold", median(runs["ours"]), "cp", median(runs["cp"]), 1.0)
        if not with_many:
            return

        def floor(before: Callable[[], None]) -> float:
            fresh(pdst)
            before()
            return time_ms([BIN / "bench_copy_floor", plarge, pdst, "8"])

        runs = interleaved(5, floor=lambda: floor(drop_caches),
                           ours=lambda: copy_alone(plarge, drop_caches))
        pool.row("copy, plarge, cold", median(runs["ours"]), "copy floor, 8",
                 median(runs["floor"]), 1.2)


def section_large(work: Path, stack: contextlib.ExitStack) -> None:
    ours = BENCH_TRANSFER
    sparse, dst, large, one = (work / name for name in ("sparse", "dst", "large", "one"))
    stack.callback(remove, sparse, dst, large, one)
    try:
        shm: Path | None = stack.enter_context(shm_folder(work, "kestrin-bench"))
    except LeftOut as reason:
        shm = None
        print(f"({reason}: the moves across file systems are left out)")

    heading("a 2 GiB sparse file holding 12 KiB of data (best of 3)")
    sparse.mkdir()
    make_sparse(sparse / "sparse.bin", 2 * GIB)
    os.sync()
    allocated: dict[str, int] = {}  # KiB, of the last round

    def sparse_copy(name: str, command: Command) -> float:
        fresh(dst)
        ms = time_ms(command)
        allocated[name] = allocated_kib(dst / "sparse.bin")
        return ms

    runs = interleaved(
        3,
        cp=lambda: sparse_copy("cp", ["cp", sparse / "sparse.bin", into(dst)]),
        copy=lambda: sparse_copy("copy", [ours, "copy", sparse, dst]))
    row("sparse copy", minimum(runs["copy"]), "ms", "cp", minimum(runs["cp"]), 1.5)
    row("sparse copy, allocated", allocated["copy"], "KiB", "cp", allocated["cp"], 1.5)
    if shm is not None:
        shm_dst = shm / "dst"

        def across(name: str, command: Command) -> float:
            fresh(shm_dst)
            ms = time_ms(command)
            allocated[name] = allocated_kib(shm_dst / "sparse.bin")
            run(["mv", shm_dst / "sparse.bin", into(sparse)])
            return ms

        runs = interleaved(
            3,
            mv=lambda: across("mv", ["mv", sparse / "sparse.bin", into(shm_dst)]),
            move=lambda: across("move", [ours, "move", sparse, shm_dst]))
        row("sparse move across devices", minimum(runs["move"]), "ms", "mv", minimum(runs["mv"]), 1.5)
        row("sparse move, allocated", allocated["move"], "KiB", "mv", allocated["mv"], 1.5)
        remove(shm_dst)
    remove(sparse, dst)

    heading("a 512 MiB file on XFS with reflink (best of 3)")
    with contextlib.ExitStack() as xfs_stack:
        try:
            xfs = xfs_stack.enter_context(xfs_image(work))
        except LeftOut as reason:
            print(f"(left out: {reason})")
        else:
            (xfs / "src").mkdir()
            write_repeated(xfs / "src" / "big.bin", b"kestrin-bench\n", 512 * MIB)
            os.sync()
            used: dict[str, int] = {}

            def new_blocks(name: str, command: Command) -> float:
                fresh(xfs / "dst")
                before = used_kib(xfs)
                ms = time_ms(command)
                os.sync()
                used[name] = used_kib(xfs) - before  # of the last round
                return ms

            runs = interleaved(
                3,
                cp=lambda: new_blocks("cp", ["cp", "--reflink=auto", xfs / "src" / "big.bin",
                                             into(xfs / "dst")]),
                copy=lambda: new_blocks("copy", [ours, "copy", xfs / "src", xfs / "dst"]))
            row("reflink copy", minimum(runs["copy"]), "ms", "cp --reflink", minimum(runs["cp"]), 1.5)
            print(f"{'reflink copy, new blocks':<30} {used['copy']:8d} KiB   {'cp --reflink':<16}"
                  f" {used['cp']:8d} KiB   (limit: no new data blocks, under 1 MiB)"
                  f" {ok(used['copy'] < 1024)}")

    # As many 64 MiB files as fit, up to 100: twice their size on the disk (the
    # files and a copy) and once in /dev/shm (a move), a tenth to spare.
    count = min(100, avail_kib(work) * 10 // 11 // (2 * 65536))
    if shm is not None:
        count = min(count, avail_kib(shm) * 10 // 11 // 65536)
    heading(f"{count} files of 64 MiB: Copy and Move across devices (best of 2, in turns first)")
    if count < 100:
        shm_free = f", {avail_kib(shm)} KiB in /dev/shm" if shm is not None else ""
        print(f"(scaled down from 100 files: {avail_kib(work)} KiB free in {work}{shm_free})")
    if count < 1:
        print("(left out: not enough space)")
    else:
        make_files(large, count, 64 * MIB)

        def to_dst(command: Command) -> float:
            fresh(dst)
            return time_ms(command)

        def to_shm_and_back(command: Command) -> float:
            fresh(shm / "dst")
            ms = time_ms(command)
            move_back(shm / "dst", large)
            return ms

        cp = lambda: to_dst(["cp", *entries(large), into(dst)])
        copy = lambda: to_dst([ours, "copy", large, dst])
        cp_runs, copy_runs = [cp()], [copy()]
        copy_runs.append(copy())
        cp_runs.append(cp())
        remove(dst)
        row("copy run, 64 MiB files", minimum(copy_runs), "ms", "cp", minimum(cp_runs), 1.1)
        if shm is not None:
            mv = lambda: to_shm_and_back(["mv", *entries(large), into(shm / "dst")])
            move = lambda: to_shm_and_back([ours, "move", large, shm / "dst"])
            mv_runs, move_runs = [mv()], [move()]
            move_runs.append(move())
            mv_runs.append(mv())
            remove(shm / "dst")
            row("move run across devices", minimum(move_runs), "ms", "mv", minimum(mv_runs), 1.1)
        remove(large)

    if shm is not None:
        heading("2,000 files of 4 KiB moved from /dev/shm to the disk (best of 3)")
        small = shm / "small"
        make_files(small, 2000, 4096)

        def to_disk_and_back(command: Callable[[], Command]) -> float:
            fresh(dst)
            ms = time_ms(command())
            move_back(dst, small)
            return ms

        runs = interleaved(
            3,
            mv=lambda: to_disk_and_back(lambda: ["mv", *entries(small), into(dst)]),
            move=lambda: to_disk_and_back(lambda: [ours, "move", small, dst]))
        row("move run to the disk", minimum(runs["move"]), "ms", "mv", minimum(runs["mv"]), 2.0)
        fresh(dst)
        gaps = dict(tab_pairs(output_of([BIN / "bench_progress_gaps", small, dst, "move"],
                                        quiet_stderr=True)))
        longest = number(gaps.get("longest gap"))
        figure("the same, window without events",
               f"{longest:8.1f} ms   (limit 100.0) {ok(longest <= 100)}; "
               f"the move took {number(gaps.get('copy')):.1f} ms")
        remove(small, dst)

    heading("the progress window while a 2 GiB file is copied (offscreen)")
    one.mkdir()
    write_repeated(one / "big.bin", b"kestrin-bench\n", 2 * GIB)
    fresh(dst)
    gaps = dict(tab_pairs(output_of([BIN / "bench_progress_gaps", one, dst], quiet_stderr=True)))
    longest = number(gaps.get("longest gap"))
    figure("longest time without events", f"{longest:8.1f} ms   (limit 100.0) {ok(longest <= 100)}")
    figure("copy through the window",
           f"{gaps.get('copy', ''):>8} ms ({gaps.get('timer events', '')} timer events, "
           f"{gaps.get('bar changes', '')} moves of the bar; the longest gap began at "
           f"{gaps.get('longest gap from', '')} ms)")
    remove(one, dst)


def section_fuse(work: Path, stack: contextlib.ExitStack) -> None:
    heading("2,000 files of 4 KiB moved onto a FUSE file system (best of 3)")
    small = work / "small"
    stack.callback(remove, small)
    try:
        fuse = stack.enter_context(fuse_mount(work))
    except LeftOut as reason:
        print(f"(left out: {reason})")
        return
    make_files(small, 2000, 4096)
    target = fuse / "dst"

    def onto_fuse_and_back(command: Callable[[], Command]) -> float:
        remove(target)
        target.mkdir()
        os.sync()
        ms = time_ms(command())
        move_back(target, small)
        return ms

    runs = interleaved(
        3,
        mv=lambda: onto_fuse_and_back(lambda: ["mv", *entries(small), into(target)]),
        move=lambda: onto_fuse_and_back(lambda: [BENCH_TRANSFER, "move", small, target]))
    row("move run onto FUSE", minimum(runs["move"]), "ms", "mv", minimum(runs["mv"]), 2.0)
    remove(target)


def section_sshfs(work: Path, stack: contextlib.ExitStack) -> None:
    heading("2,000 files of 64 KiB copied onto sshfs to this machine (medians of 5 interleaved rounds)")
    # An sshd of the benchmark's own on 127.0.0.1 and a free port, with a
    # throwaway host key and user key in the work folder; sshfs mounts a folder
    # of the work folder through it. Both go at the end, also when interrupted.
    if not is_root():
        print("(left out: sshd runs as root only)")
        return
    if not os.access("/usr/sbin/sshd", os.X_OK) or shutil.which("sshfs") is None \
            or not os.path.exists("/dev/fuse"):
        print("(left out: it needs sshd (openssh-server), sshfs and /dev/fuse)")
        return
    ssh_dir, ssrc, out = work / "ssh", work / "ssrc", work / "out"
    stack.callback(remove, ssh_dir, ssrc, out)
    (ssh_dir / "remote").mkdir(parents=True)
    (ssh_dir / "mnt").mkdir()
    port = stack.enter_context(sshd(ssh_dir))
    try:
        mnt = stack.enter_context(sshfs_mount(port, ssh_dir / "user_key", ssh_dir / "remote",
                                              ssh_dir / "mnt"))
    except LeftOut as reason:
        print(f"(left out: {reason})")
        return
    make_files(ssrc, 2000, 65536)
    target = mnt / "dst"

    def in_fresh_target(measure: Callable[[], float]) -> Callable[[], float]:
        def measured() -> float:
            remove(target)
            target.mkdir()
            return measure()
        return measured

    runs = interleaved(
        5,
        cp=in_fresh_target(lambda: time_ms(["cp", *entries(ssrc), into(target)])),
        ours=in_fresh_target(lambda: time_ms([BENCH_TRANSFER, "copy", ssrc, target], output=out)))
    row("copy onto sshfs", median(runs["ours"]), "ms", "cp", median(runs["cp"]), 0.60)
    figure("", f"{workers_of(out):>8}")
    remove(target)


@dataclass
class WindowRun:
    """A run through the real windows by bench_window_run, on X: its figures
    by label, the last run's kept for the rows."""

    display: str
    runtime: Path  # its XDG_RUNTIME_DIR
    figures: dict[str, str] | None = None

    def ms(self, src: Path, dst: Path, mode: str, cold: bool = False) -> float:
        environment = {**os.environ, "DISPLAY": self.display, "QT_QPA_PLATFORM": "xcb",
                       "WAYLAND_DISPLAY": "", "XDG_RUNTIME_DIR": str(self.runtime)}
        command = [BIN / "bench_window_run", *(["--cold"] if cold else []), src, dst, mode]
        self.figures = dict(tab_pairs(output_of(command, quiet_stderr=True, env=environment)))
        # A run that printed nothing (a crash) must not count as one of no time.
        if "run ms" not in self.figures:
            raise CommandFailed(f"{' '.join(argv(command))}: no figures")
        return self.number("run ms")

    def number(self, label: str) -> float:
        return number((self.figures or {}).get(label))


def window_beside(label: str, ours: Callable[[], float], reference: Callable[[], float],
                  ref_label: str, rounds: int, limit: float) -> dict[str, list[float]]:
    """ours and reference in interleaved rounds; their medians in a row."""
    runs = interleaved(rounds, ref=reference, ours=ours)
    row(label, median(runs["ours"]), "ms", ref_label, median(runs["ref"]), limit)
    return runs


def section_window(work: Path, stack: contextlib.ExitStack) -> None:
    rounds = rounds_from_environment(5)
    wanted = set((os.environ.get("BENCH_WINDOW_ROWS") or "move copy million").split())
    wsrc, wdst, wmany = work / "wsrc", work / "wdst", work / "wmany"
    runtime = work / "runtime"
    stack.callback(remove, wsrc, wdst, wmany, runtime, work / "xvfb.log")
    runtime.mkdir(mode=0o700, exist_ok=True)
    try:
        display = stack.enter_context(xvfb(work))
    except LeftOut as reason:
        print(f"(left out: {reason})")
        return
    window = WindowRun(display, runtime)
    cold_too = can_drop_caches()
    if not cold_too:
        print("(the cold rounds need root, to drop the page cache)")
    make_files(wsrc, 20000, 4096)
    os.sync()

    warmths = (False, True) if cold_too else (False,)

    def move_by_window(cold: bool) -> Callable[[], float]:
        def measured() -> float:
            fresh(wdst)
            ms = window.ms(wsrc, wdst, "move", cold)
            move_back(wdst, wsrc)
            return ms
        return measured

    def move_by_mv(cold: bool) -> Callable[[], float]:
        def measured() -> float:
            fresh(wdst)
            names = entries(wsrc)
            if cold:
                drop_caches()
            ms = time_ms(["mv", *names, into(wdst)])
            move_back(wdst, wsrc)
            return ms
        return measured

    if "move" in wanted:
        heading(f"Move 20,000 files of 4 KiB between two folders of one file system, through the "
                f"window (medians of {rounds} interleaved rounds)")
        for cold in warmths:
            warmth = "cold" if cold else "warm"
            window_beside(f"move, {warmth}", move_by_window(cold), move_by_mv(cold), "mv", rounds,
                          1.0)
            figure("  longest repaint gap", f"{window.number('longest repaint gap ms'):8.1f} ms"
                   " (the last round's)")

    def copy_by_window(cold: bool) -> Callable[[], float]:
        def measured() -> float:
            fresh(wdst)
            return window.ms(wsrc, wdst, "copy", cold)
        return measured

    def copy_by_cp(cold: bool) -> Callable[[], float]:
        return lambda: copy_by_cp_p(wsrc, wdst, cold)

    if "copy" in wanted:
        heading(f"Copy 20,000 files of 4 KiB into an empty folder, through the window "
                f"(medians of {rounds} interleaved rounds)")
        for cold in warmths:
            warmth = "cold" if cold else "warm"
            window_beside(f"copy, {warmth}", copy_by_window(cold), copy_by_cp(cold), "cp -pR",
                          rounds, 0.30 if cold else 0.65)
    remove(wsrc, wdst)
    if "million" in wanted:
        million_by_window_beside_cp(window, wdst, wmany)


def copy_by_cp_p(src: Path, dst: Path, cold: bool = False) -> float:
    """cp -pR of src into the emptied dst, in ms (the page cache dropped first
    where cold)."""
    fresh(dst)
    if cold:
        drop_caches()
    return time_ms(["cp", "-pR", src, into(dst)])


def million_by_window_beside_cp(window: WindowRun, wdst: Path, wmany: Path) -> None:
    """The window section's Copy of 1,000,000 empty files beside cp -pR."""
    million_rounds = max(1, int(os.environ.get("BENCH_MILLION_ROUNDS") or 3))
    heading(f"Copy 1,000,000 empty files into an empty folder, through the window "
            f"(medians of {million_rounds} interleaved rounds)")
    make_empty_files(wmany, ("Photo_{:07d}.JPG", 500000), ("img {:07d}.jpeg", 500000))
    os.sync()
    befores, peaks, gaps, ends = [], [], [], []

    def million_by_window() -> float:
        fresh(wdst)
        ms = window.ms(wmany, wdst, "copy")
        befores.append(window.number("memory before MiB"))
        peaks.append(window.number("peak during MiB"))
        gaps.append(window.number("longest repaint gap ms"))
        ends.append(window.number("last repaint to hidden ms"))
        return ms

    window_beside("copy of 1,000,000", million_by_window, lambda: copy_by_cp_p(wmany, wdst),
                  "cp -pR", million_rounds, 0.66)
    remove(wdst)
    row("peak memory during the run", median(peaks), "MiB", "before the run", median(befores),
        1.15)
    longest = max(gaps)
    figure("longest repaint gap", f"{longest:8.1f} ms   (limit 50.0) {ok(longest <= 50)}; "
           f"the last repaint to the window hidden {max(ends):.1f} ms")
    remove(wmany)


def shown(folder: Path, settings: dict[str, str], command: Command,
          environment: dict[str, str]) -> tuple[float, float]:
    """From launch to the window shown, by bench_window_shown, in folder and
    with the settings added to the environment: (ms, peak MiB)."""
    text = output_of([BIN / "bench_window_shown", *command], quiet_stderr=True, cwd=folder,
                     env={**environment, **settings})
    ms = mib = ""
    for label, value in tab_pairs(text):
        if label.startswith("shown"):
            ms = value
        elif label.startswith("peak"):
            mib = value
    return number(ms), number(mib)


def shown_rounds(rounds: int, **starts: Callable[[], tuple[float, float]]) -> dict[str, tuple[float, float]]:
    """The starts in interleaved rounds: the median time and peak memory of each."""
    figures: dict[str, list[tuple[float, float]]] = {name: [] for name in starts}
    for _ in range(rounds):
        for name, start in starts.items():
            figures[name].append(start())
    return {name: (median([ms for ms, _ in runs]), median([mib for _, mib in runs]))
            for name, runs in figures.items()}


def section_start(work: Path, stack: contextlib.ExitStack) -> None:
    # From launch to the first window on the screen (mapped and drawn into, on X;
    # reported new by the compositor, under Wayland), whole processes started by
    # bench_window_shown; medians of interleaved rounds.
    rounds = rounds_from_environment(15)
    runtime, empty, start100k = work / "runtime", work / "empty", work / "start100k"
    stack.callback(remove, runtime, empty, start100k, work / "xvfb.log", work / "sway.log")
    runtime.mkdir(mode=0o700, exist_ok=True)
    os.chmod(runtime, 0o700)
    empty.mkdir(exist_ok=True)
    environment = {**os.environ, "XDG_RUNTIME_DIR": str(runtime)}
    try:
        display = stack.enter_context(xvfb(work))
    except LeftOut as reason:
        print(f"(left out: {reason})")
        return
    on_x = {"DISPLAY": display, "QT_QPA_PLATFORM": "xcb", "WAYLAND_DISPLAY": "", "SWAYSOCK": ""}

    heading(f"start-up in an empty folder on X (Xvfb), medians of {rounds} interleaved rounds")
    medians = shown_rounds(
        rounds,
        ours=lambda: shown(empty, on_x, [PROGRAM], environment),
        controls=lambda: shown(empty, on_x, [BIN / "bench_bare_window", "controls"], environment),
        bare=lambda: shown(empty, on_x, [BIN / "bench_bare_window", "main-window"], environment))
    (ours_ms, ours_mib), (controls_ms, controls_mib), (bare_ms, bare_mib) = \
        medians["ours"], medians["controls"], medians["bare"]
    row("window shown", ours_ms, "ms", "Qt, same controls", controls_ms, 1.3)
    row("window shown", ours_ms, "ms", "bare QMainWindow", bare_ms, 1.6)
    row("peak memory", ours_mib, "MiB", "Qt, same controls", controls_mib, None)
    row("peak memory", ours_mib, "MiB", "bare QMainWindow", bare_mib, None)

    if not is_root():
        heading("start-up under Wayland skipped: sway must run as a throwaway user, which needs root")
        return
    heading("start-up in a folder of 100,000 empty files, Wayland (sway) against X, "
            f"medians of {rounds} interleaved rounds")
    make_empty_files(start100k, ("Photo_{:06d}.JPG", 50000), ("img {:06d}.jpeg", 50000))
    user = stack.enter_context(temporary_user(f"kestrin-bench-{os.getpid()}"))
    # The compositor's own folder: the work folder is closed to other users.
    sway_dir = stack.enter_context(private_folder(user, "kestrin-bench-sway"))
    try:
        on_wayland = stack.enter_context(sway(user, sway_dir, work / "sway.log"))
    except LeftOut as reason:
        print(f"(left out: {reason})")
        return
    medians = shown_rounds(
        rounds,
        x=lambda: shown(start100k, on_x, [PROGRAM], environment),
        wayland=lambda: shown(start100k, on_wayland, [PROGRAM], environment))
    row("window shown, Wayland", medians["wayland"][0], "ms", "the same on X", medians["x"][0], 1.2)
    row("peak memory, Wayland", medians["wayland"][1], "MiB", "the same on X", medians["x"][1], None)


Section = Callable[[Path, contextlib.ExitStack], None]

# The sections in the order they run, each with what it measures.
SECTIONS: dict[str, tuple[Section, str]] = {
    "listing": (section_listing, "100,000 empty files listed and previewed; the main window's lists"),
    "million": (section_million, "the input listing at up to a million files, whole processes"),
    "transfer": (section_transfer, "20,000 and 100,000 files copied and moved; the progress window"),
    "pool": (section_pool, "the pool of workers beside cp and mv: warm, cold, syscalls, large files"),
    "large": (section_large, "sparse, cloned (XFS) and large files; small files from /dev/shm"),
    "fuse": (section_fuse, "2,000 small files moved onto a FUSE file system"),
    "sshfs": (section_sshfs, "2,000 files of 64 KiB copied onto sshfs to this machine"),
    "window": (section_window, "runs through the windows beside cp -pR and mv; a million files"),
    "start": (section_start, "from launch to the window shown, on X and under Wayland"),
}


# --------------------------------------------------------------------- main


def parse_arguments(arguments: Sequence[str]) -> argparse.Namespace:
    names = "\n".join(f"  {name:<9} {text}" for name, (_, text) in SECTIONS.items())
    parser = argparse.ArgumentParser(
        prog="scripts/bench.sh", formatter_class=argparse.RawDescriptionHelpFormatter,
        description="Runs the benchmarks; prints each figure beside its reference "
                    "measured in the same run.",
        epilog=f"sections (all of them, in this order, when none is named):\n{names}\n\n"
               "BENCH_DIR puts the work folders elsewhere than /tmp; BENCH_ROUNDS and "
               "BENCH_SIZES set the rounds (million, window, start) and the sizes (million); "
               "BENCH_MILLION_ROUNDS the rounds of the window's million files; "
               "BENCH_WINDOW_ROWS the window section's rows (move copy million).")
    parser.add_argument("sections", nargs="*", metavar="SECTION", help="a section to run")
    parser.add_argument("--list", action="store_true", help="name the sections and exit")
    parser.add_argument("--check", action="store_true", help=argparse.SUPPRESS)  # bench.sh, before building
    args = parser.parse_args(arguments)
    unknown = [name for name in args.sections if name not in SECTIONS]
    if unknown:
        parser.error(f"unknown section{'s' if len(unknown) > 1 else ''}: {', '.join(unknown)} "
                     f"(the sections: {', '.join(SECTIONS)})")
    return args


def stop_on_signal(signum: int, _frame: object) -> None:
    # The clean-up that follows is not to be cut short by a second signal.
    for other in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        signal.signal(other, signal.SIG_IGN)
    if signum == signal.SIGINT:
        raise KeyboardInterrupt
    raise Stopped(signum)


def main(arguments: Sequence[str]) -> int:
    args = parse_arguments(arguments)
    if args.list:
        for name, (_, text) in SECTIONS.items():
            print(f"{name:<9} {text}")
        return 0
    if args.check:
        return 0
    if not BENCH_TRANSFER.exists():
        print(f"bench.py: the benchmark programs are not built in {BIN}; "
              "scripts/bench.sh builds them", file=sys.stderr)
        return 1
    os.chdir(ROOT)
    os.environ["LC_ALL"] = "C.UTF-8"
    sys.stdout.reconfigure(line_buffering=True)
    for signum in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        signal.signal(signum, stop_on_signal)
    wanted = set(args.sections or SECTIONS)
    try:
        with contextlib.ExitStack() as stack:
            work = stack.enter_context(work_folder())
            for name, (section, _) in SECTIONS.items():
                if name in wanted:
                    with contextlib.ExitStack() as section_stack:
                        section(work, section_stack)
    except KeyboardInterrupt:
        print("bench.py: interrupted; mounts, services and work folders cleaned up", file=sys.stderr)
        return 130
    except Stopped as stopped:
        print(f"bench.py: stopped by {stopped}; mounts, services and work folders cleaned up",
              file=sys.stderr)
        return 128 + stopped.signum
    except CommandFailed as failure:
        print(f"bench.py: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
