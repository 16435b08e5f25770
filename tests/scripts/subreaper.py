#!/usr/bin/env python3
"""Runs a command as a subreaper: every process below it that is orphaned (a screen saver
module whose daemon has gone) becomes its child, and how each ended is written down.

Usage: subreaper.py LOG COMMAND [ARGS...]

Each process that ends below it is a line "PID exit STATUS" or "PID signal NUMBER" in
LOG, written as it is reaped. SIGTERM is passed on to the command. Ends when no process
is left below it, with the command's status.
"""
import ctypes
import os
import signal
import subprocess
import sys

PR_SET_CHILD_SUBREAPER = 36


def main():
    log_path = sys.argv[1]
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        sys.exit("subreaper.py: prctl: " + os.strerror(ctypes.get_errno()))
    command = subprocess.Popen(sys.argv[2:])
    signal.signal(signal.SIGTERM, lambda number, frame: command.send_signal(signal.SIGTERM))
    status = 0
    with open(log_path, "a", buffering=1) as log:
        while True:
            try:
                pid, wait_status = os.waitpid(-1, 0)
            except ChildProcessError:
                break
            except InterruptedError:
                continue
            if os.WIFSIGNALED(wait_status):
                log.write(f"{pid} signal {os.WTERMSIG(wait_status)}\n")
            else:
                log.write(f"{pid} exit {os.WEXITSTATUS(wait_status)}\n")
            if pid == command.pid:
                status = os.waitstatus_to_exitcode(wait_status)
    sys.exit(status if status >= 0 else 128 - status)


if __name__ == "__main__":
    main()
