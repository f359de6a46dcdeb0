"""A running program and what it wrote to its terminal."""

import os
import signal
import subprocess
import tempfile

from .waiting import PATIENCE


class Program:
    def __init__(self, command, home, **options):
        self._terminal = tempfile.TemporaryFile()
        self._process = subprocess.Popen(command, env=home.environment, cwd=home.folder,
                                         stdin=subprocess.DEVNULL, stdout=self._terminal,
                                         stderr=self._terminal, **options)
        self.pid = self._process.pid

    def output(self):
        self._terminal.seek(0)
        return self._terminal.read().decode(errors="replace")

    def signal(self, number):
        self._process.send_signal(number)

    def freeze(self):
        self.signal(signal.SIGSTOP)
        os.waitid(os.P_PID, self.pid, os.WSTOPPED | os.WEXITED | os.WNOWAIT)

    def is_running(self):
        return self._process.poll() is None

    def exit_status(self):
        """Waits for the end. A negative status is the signal that caused it."""
        return self._process.wait(PATIENCE)

    def end(self):
        # Asked first, so that the X server takes its socket with it.
        self._process.terminate()
        try:
            self._process.wait(5)
        except subprocess.TimeoutExpired:
            self._process.kill()
            self._process.wait()
        self._terminal.close()
