#!/usr/bin/env python3
"""The Windows edition's console under wine, on a pseudo-terminal of 80 columns.

wine gives a program on a pty a real console (colours, ReadConsoleInputW, the window's width) and
draws that console onto the pty with escape sequences of its own: so this test looks at what the
player sees, not at the bytes the game wrote.

usage: console_test.py EMULATOR PROGRAM   (run where data/ lies)
"""
import fcntl
import os
import pty
import re
import select
import struct
import sys
import termios
import time

EMULATOR, PROGRAM = sys.argv[1], sys.argv[2]
# wine's cursor showing and hiding around each thing it draws, which says nothing of the game.
CURSOR = re.compile(rb"\x1b\[\?25[hl]")


class Run:
    def __init__(self):
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.execv(EMULATOR, [EMULATOR, PROGRAM])
        fcntl.ioctl(self.fd, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        self.output = b""
        self.status = None

    def shown(self):
        return CURSOR.sub(b"", self.output)

    def pump(self, seconds):
        end = time.time() + seconds
        while time.time() < end:
            ready, _, _ = select.select([self.fd], [], [], 0.05)
            if not ready:
                continue
            try:
                data = os.read(self.fd, 65536)
            except OSError:
                return False
            if not data:
                return False
            self.output += data
        return True

    def expect(self, text, seconds=20):
        end = time.time() + seconds
        while text not in self.shown() and time.time() < end:
            if not self.pump(0.1):
                break
        check(text in self.shown(), "the screen shows %r" % text, self)

    def send(self, keys):
        os.write(self.fd, keys)

    def wait_exit(self, seconds=20):
        end = time.time() + seconds
        while time.time() < end:
            pid, status = os.waitpid(self.pid, os.WNOHANG)
            if pid == self.pid:
                self.status = status
                self.pump(0.3)
                return True
            self.pump(0.1)
        os.kill(self.pid, 9)
        check(False, "the program ends", self)


failures = 0


def check(condition, what, run):
    global failures
    if not condition:
        failures += 1
        print("FAILED: %s\n  the screen so far: %r" % (what, run.shown()[-1500:]))
    return condition


def ends_with_colours_put_back(run):
    # The game's last act on the console is the colours as found ("ESC [0m" as wine draws it);
    # a program that ends with its own colour in force leaves wine's "ESC [m" last instead.
    return run.shown().rstrip(b"\r\n").endswith(b"\x1b[0m")


def menu_help_and_quit():
    run = Run()
    run.expect(b"Tvoje volba:")
    check(b"\x1b[31m                       V     V" in run.shown(), "the title banner in red", run)
    check(b"1. Nov\xc3\xa1 hra\r\r\n2. Nac\xc3\xadst hru" in run.shown(), "UTF-8 menu lines", run)
    run.send(b"3\r")
    run.expect(b"JDI nebo BEZ,...")
    run.pump(0.5)
    before = run.shown().count(b"Tvoje volba:")
    run.send(b"\x1b[A")  # one key, an arrow: the key wait takes it whole
    run.expect(b"4. Konec hry\r\r\n\r\r\nTvoje volba:")
    run.pump(0.5)
    check(run.shown().count(b"Tvoje volba:") == before + 1, "the menu comes once after the key", run)
    run.send(b"4\r")
    run.wait_exit()
    check(os.WIFEXITED(run.status) and os.WEXITSTATUS(run.status) == 0, "exit code 0", run)
    check(ends_with_colours_put_back(run), "the console's colours put back at the end", run)


def a_game_typed_with_the_line_editor():
    run = Run()
    run.expect(b"Tvoje volba:")
    run.send(b"1\r")
    run.expect(b"Jmeno tveho hrdiny?")
    run.send(b"Pepx\x7fa\r")  # Backspace takes the x back
    run.expect(b"Co chces delat?")
    run.send(b"c\r")
    run.expect(b"Tvoje vlastnosti")
    check(re.search(rb"Jmeno:\s+(\x1b\[[0-9;]*m)*Pepa\r", run.shown()) is not None,
          "the hero's name as edited", run)
    run.send(b"kon\t\r")  # Tab completes the command word
    run.expect(b"Dekuji za hrani hry")
    run.wait_exit()
    check(os.WIFEXITED(run.status) and os.WEXITSTATUS(run.status) == 0, "exit code 0", run)


def ctrl_c_during_a_key_wait():
    run = Run()
    run.expect(b"Tvoje volba:")
    run.send(b"3\r")
    run.expect(b"JDI nebo BEZ,...")
    run.pump(0.5)
    run.send(b"\x03")
    run.wait_exit()
    check(ends_with_colours_put_back(run), "Ctrl-C puts the console's colours back", run)


for case in (menu_help_and_quit, a_game_typed_with_the_line_editor, ctrl_c_during_a_key_wait):
    print(case.__name__)
    case()
sys.exit(1 if failures else 0)
