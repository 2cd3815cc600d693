"""Print on a real print system: a print server of the test's own (CUPS's
cupsd, with its own configuration, spool, logs and socket, all in a
temporary folder) with a PDF printer, which the program reaches through
CUPS_SERVER. The printer is cups-pdf where it can run privately (as root,
in a mount namespace of its own that shows it a private configuration in
place of the system's); elsewhere a one-line backend that keeps each job's
document as it arrives. Without a print server, the dialog prints to a
PDF file on the paper of the reader's country. Run on an X display:
    test_print.py PATH-TO-PROGRAM"""

import glob
import os
import pwd
import grp
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import APP_TITLE, MAIN_CAPTION, RESULT_CAPTION  # noqa: E402

CUPSD = "/usr/sbin/cupsd"
CUPS_PDF = "/usr/lib/cups/backend/cups-pdf"
CUPS_PDF_PPD = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"
SYSTEM_CUPS_PDF_CONF = "/etc/cups/cups-pdf.conf"
# The print dialog's caption, Qt's own English text.
DIALOG_CAPTION = "Print"
PRINTER = "KZ_PDF"
# The server's default printer, which takes no job to paper: the test has to
# choose its printer in the dialog.
OTHER_PRINTER = "Office"

CUPSD_CONF = """Listen {root}/cups.sock
LogLevel info
Browsing No
WebInterface No
DefaultAuthType None
# The documents stay after printing: the test weighs what the program sent.
PreserveJobFiles Yes
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
"""

CUPS_FILES_CONF = """ServerRoot {root}
StateDir {root}/state
CacheDir {root}/cache
ServerBin {root}/bin
RequestRoot {root}/spool
TempDir {root}/spool/tmp
AccessLog {root}/log/access_log
ErrorLog {root}/log/error_log
PageLog {root}/log/page_log
Printcap {root}/printcap
FileDevice No
{identity}"""

# cups-pdf reads its configuration from one fixed place only.
CUPS_PDF_CONF = """Out {root}/out
Spool {root}/cups-pdf-spool
Log {root}/log
AnonDirName {root}/out
Grp {group}
"""

KEEPING_BACKEND = """#!/bin/sh
# Without arguments CUPS asks which devices the backend offers.
if [ $# -eq 0 ]; then
    echo 'direct kzkeep "Unknown" "Keeps each job"'
    exit 0
fi
cat "${{6:--}}" > "{root}/out/job-$1.pdf"
"""


def run(*command, env=None):
    return subprocess.run(command, capture_output=True, text=True, timeout=30, env=env)


class PrintServer:
    """A cupsd of the test's own, with the PDF printer and the default one."""

    def __init__(self, root):
        self.root = root
        self.socket = os.path.join(root, "cups.sock")
        self.process = None
        self.kind = None
        os.makedirs(root, mode=0o755)
        for folder in ("bin/backend", "spool/tmp", "log", "cache", "state", "out", "cups-pdf-spool"):
            os.makedirs(os.path.join(root, folder))
        for folder in ("filter", "cgi-bin", "daemon", "driver", "monitor", "notifier"):
            if os.path.isdir("/usr/lib/cups/" + folder):
                os.symlink("/usr/lib/cups/" + folder, os.path.join(root, "bin", folder))
        group = grp.getgrgid(os.getgid()).gr_name
        if os.getuid() == 0:
            # Its filters run as lp, as on a desktop; they read the spool.
            identity = "SystemGroup root\n"
            os.chmod(os.path.dirname(root), 0o711)
        else:
            identity = f"User {pwd.getpwuid(os.getuid()).pw_name}\nGroup {group}\nSystemGroup {group}\n"
        values = dict(root=root, group=group, identity=identity)
        for name, text in (("cupsd.conf", CUPSD_CONF), ("cups-files.conf", CUPS_FILES_CONF),
                           ("cups-pdf.conf", CUPS_PDF_CONF)):
            with open(os.path.join(root, name), "w") as file:
                file.write(text.format(**values))
        self.values = values

    def start(self):
        """Starts the server with cups-pdf where it can run privately, else with
        the keeping backend; answers an error text when cupsd cannot run at all."""
        if not os.path.exists(CUPSD):
            return f"{CUPSD} missing: run scripts/install-deps.sh test"
        daemon = [CUPSD, "-f", "-c", os.path.join(self.root, "cupsd.conf"),
                  "-s", os.path.join(self.root, "cups-files.conf")]
        if self.cups_pdf_can_run():
            os.symlink(CUPS_PDF, os.path.join(self.root, "bin", "backend", "cups-pdf"))
            conf = os.path.join(self.root, "cups-pdf.conf")
            command = ["unshare", "--mount", "--propagation", "private", "sh", "-c",
                       f'mount --bind "{conf}" {SYSTEM_CUPS_PDF_CONF} && exec "$@"', "sh"] + daemon
            # PostScript made by Cairo keeps the text's letters all the way to
            # cups-pdf's PDF, as its Debian notes advise.
            self.kind, device = "cups-pdf", "cups-pdf:/"
            model = ["-P", CUPS_PDF_PPD, "-o", "pdftops-renderer-default=pdftocairo"]
        else:
            backend = os.path.join(self.root, "bin", "backend", "kzkeep")
            with open(backend, "w") as file:
                file.write(KEEPING_BACKEND.format(root=self.root))
            # Owner only: cupsd runs such a backend as the user it runs as.
            os.chmod(backend, 0o700)
            command = daemon
            self.kind, device, model = "keeping backend", "kzkeep:/", []
        with open(os.path.join(self.root, "cupsd.out"), "w") as log:
            self.process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=log, stderr=log)
        if not harness.wait_until(lambda: self.running() or self.process.poll() is not None, timeout=15) \
                or not self.running():
            return "cupsd did not start: " + self.log_tail()
        for name in (PRINTER, OTHER_PRINTER):
            done = self.tool("lpadmin", "-p", name, "-E", "-v", device, *model)
            if done.returncode != 0:
                return f"lpadmin {name}: {done.stderr}"
        # The default printer takes jobs and holds them.
        self.tool("lpadmin", "-d", OTHER_PRINTER)
        self.tool("cupsdisable", OTHER_PRINTER)
        return None

    @staticmethod
    def cups_pdf_can_run():
        """cups-pdf runs as root only, and reads the system's configuration
        unless a mount namespace shows it the test's."""
        if os.getuid() != 0 or not os.access(CUPS_PDF, os.F_OK) or not os.path.exists(SYSTEM_CUPS_PDF_CONF):
            return False
        return run("unshare", "--mount", "--propagation", "private", "true").returncode == 0

    def tool(self, name, *args):
        return run(name, "-h", self.socket, *args)

    def running(self):
        return "is running" in self.tool("lpstat", "-r").stdout

    def jobs(self):
        """Every job the server was given, printed or not: "printer-id" names."""
        return [line.split()[0] for line in self.tool("lpstat", "-W", "all", "-o").stdout.splitlines()
                if line.strip()]

    def printed(self):
        return sorted(glob.glob(os.path.join(self.root, "out", "*.pdf")))

    def sent_documents(self):
        """The documents the program handed over, as the server keeps them."""
        return sorted(glob.glob(os.path.join(self.root, "spool", "d*-001")))

    def log_tail(self):
        for name in ("log/error_log", "cupsd.out"):
            path = os.path.join(self.root, name)
            if os.path.exists(path) and os.path.getsize(path):
                with open(path, errors="replace") as file:
                    return file.read()[-2000:]
        return ""

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            self.process.wait(timeout=10)


def pdf_text(path):
    """The printed text, in reading order. Where cups-pdf cannot run (in a
    chroot no private mount namespace can be made), the keeping backend
    keeps the job as sent, and Wine sends PostScript: Ghostscript turns it
    into the PDF cups-pdf would have written."""
    with open(path, "rb") as document:
        postscript = document.read(4) == b"%!PS"
    if postscript:
        with tempfile.TemporaryDirectory() as folder:
            converted = os.path.join(folder, "converted.pdf")
            harness.tool("ps2pdf", path, converted, timeout=60)
            return pdf_text(converted) if os.path.exists(converted) else ""
    return re.sub(r"\s+", " ", harness.tool("pdftotext", "-enc", "UTF-8", path, "-")).strip()


class PrintTest(harness.ProgramTest):
    def setUp(self):
        super().setUp()
        self.server = PrintServer(os.path.join(self.desktop.root, "cups"))
        error = self.server.start()
        if error:
            self.server.stop()
            self.skipTest("no print server could run here: " + error)
        home = os.path.join(self.desktop.root, "home")
        os.makedirs(home, exist_ok=True)
        # Only the test's server, and no printer options of whoever runs it.
        self.process = self.desktop.start(CUPS_SERVER=self.server.socket, HOME=home)
        main = harness.wait_for_window(self.process, MAIN_CAPTION)
        self.result = harness.read_a_number(self.process, main)

    def tearDown(self):
        self.server.stop()
        super().tearDown()

    def open_dialog(self):
        started = time.monotonic()
        harness.press(self.result, "alt+p")
        dialog = harness.wait_for_window(self.process, DIALOG_CAPTION)
        return dialog, time.monotonic() - started

    def assert_reading_unchanged(self):
        self.assertIsNone(self.process.poll())
        self.assertEqual(harness.visible_windows(self.process, RESULT_CAPTION), [self.result])
        self.assertEqual(harness.visible_windows(self.process, MAIN_CAPTION), [])

    def test_print_sends_the_reading_to_the_chosen_printer(self):
        dialog, opening = self.open_dialog()
        # The name list, then its printer by its first letter, then Print.
        harness.press(dialog, "alt+n")
        harness.xdotool("type", PRINTER[0].lower())
        started = time.monotonic()
        harness.xdotool("key", "Return")
        self.assertTrue(harness.wait_until(self.server.jobs, timeout=20),
                        "no job reached the server: " + self.server.log_tail())
        handing = time.monotonic() - started
        self.assertEqual([job.rsplit("-", 1)[0] for job in self.server.jobs()], [PRINTER])
        printed = harness.wait_until(self.server.printed, timeout=60)
        self.assertTrue(printed, f"{self.server.kind} wrote no PDF: " + self.server.log_tail())
        # The file may still be growing when it appears.
        harness.wait_until(lambda: "Your Duda Zizi Zadura is:" in pdf_text(printed[0]), timeout=20)
        # What the program sent, and what came out of the printer.
        sent = self.server.sent_documents()
        self.assertEqual(len(sent), 1)
        for document in (sent[0], printed[0]):
            text = pdf_text(document)
            # English, as the program reads a C locale: month, day, year.
            self.assertRegex(text, r"^KZ Duda Zizi Zadura ANN LEE Monday, January 1, 1900 (\d+) "
                                   r"Your Duda Zizi Zadura is: \1 This is one of the most important numbers\. ")
            self.assertNotIn("\ufb01", text)  # letters, not ligatures: "find" is found
        self.assert_reading_unchanged()
        self.assertEqual(harness.visible_windows(self.process, DIALOG_CAPTION), [])
        print(f"\n[{self.server.kind}] Print to dialog: {opening * 1000:.0f} ms; "
              f"OK to job at the server: {handing * 1000:.0f} ms; "
              f"PDF sent: {os.path.getsize(sent[0])} bytes; "
              f"PDF printed: {os.path.getsize(printed[0])} bytes", file=sys.stderr)

    def test_cancel_sends_no_job(self):
        dialog, _ = self.open_dialog()
        harness.press(dialog, "Escape")
        self.assertTrue(harness.wait_until(
            lambda: not harness.visible_windows(self.process, DIALOG_CAPTION), timeout=5))
        time.sleep(1)
        self.assertEqual(self.server.jobs(), [])
        self.assertEqual(self.server.printed(), [])
        self.assert_reading_unchanged()
        # And Print works again afterwards.
        dialog, _ = self.open_dialog()
        harness.press(dialog, "Escape")


class PrintToFileTest(harness.ProgramTest):
    """With no print server, the dialog prints to a PDF file, on the paper of
    the reader's country."""

    def test_file_takes_the_paper_of_the_country(self):
        for locale, paper in (("en_US.UTF-8", "(letter)"), ("en_GB.UTF-8", "(A4)")):
            with self.subTest(locale):
                home = os.path.join(self.desktop.root, "home-" + locale)
                os.makedirs(home)
                process = self.desktop.start(LANG=locale, HOME=home,
                                             CUPS_SERVER=os.path.join(self.desktop.root, "no-cups.sock"))
                try:
                    result = harness.read_a_number(process, harness.wait_for_window(process, MAIN_CAPTION))
                    harness.press(result, "alt+p")
                    harness.press(harness.wait_for_window(process, DIALOG_CAPTION), "Return")
                    written = os.path.join(home, "KZ Duda Zizi Zadura.pdf")
                    self.assertTrue(harness.wait_until(
                        lambda: "Your Duda Zizi Zadura is:" in pdf_text(written) if os.path.exists(written) else False))
                    self.assertIn(paper, harness.tool("pdfinfo", written))
                    # The same window, still there, once the dialog has gone.
                    self.assertTrue(harness.wait_until(
                        lambda: harness.visible_windows(process, RESULT_CAPTION) == [result], timeout=3))
                finally:
                    harness.kill_hard(process)

    def test_a_right_to_left_reader_prints_from_the_right(self):
        """In Hebrew the dialog is Qt's own in Hebrew, and every printed line
        begins at the right margin, the Latin name's too."""
        home = os.path.join(self.desktop.root, "home-he")
        os.makedirs(home)
        process = self.desktop.start(LANG="he_IL.UTF-8", HOME=home,
                                     CUPS_SERVER=os.path.join(self.desktop.root, "no-cups.sock"))
        try:
            # Next and Print by Tab, not by their Hebrew letters: xdotool binds
            # a letter the keyboard lacks to a spare key for the moment, and the
            # program may read that binding only after the key.
            main = harness.wait_for_window(process, MAIN_CAPTION)
            harness.focus(main)
            harness.xdotool("type", "ann")
            harness.press(main, "Tab", "Tab")
            harness.xdotool("type", "lee")
            harness.press(main, "Tab", "Tab", "Tab", "Tab", "space")  # day, month, year, Next
            result = harness.wait_for_window(process, RESULT_CAPTION)
            harness.press(result, "Tab", "Tab", "space")  # from Back past the reading to Print
            # xdotool matches no caption outside ASCII: the dialog is the other
            # window shown, and its caption is read back.
            dialog = harness.wait_for_window(process, ".*", other_than=[result])
            self.assertEqual(" ".join(harness.xdotool("getwindowname", dialog)), "הדפסה")
            harness.press(dialog, "Return")
            written = os.path.join(home, "KZ Duda Zizi Zadura.pdf")
            self.assertTrue(harness.wait_until(
                lambda: "ANN LEE" in pdf_text(written) if os.path.exists(written) else False))
            boxes = harness.tool("pdftotext", "-bbox", written, "-")
            width = float(re.search(r'<page width="([\d.]+)"', boxes).group(1))
            line_ends = {}
            for y_min, x_max in re.findall(r'<word xMin="[\d.]+" yMin="([\d.]+)" xMax="([\d.]+)"', boxes):
                top = round(float(y_min))
                line_ends[top] = max(line_ends.get(top, 0.0), float(x_max))
            self.assertGreater(len(line_ends), 10)
            right_margin = width - 20 * 72 / 25.4
            for top, end in line_ends.items():
                self.assertAlmostEqual(end, right_margin, delta=3, msg=f"the line at {top} pt")
        finally:
            harness.kill_hard(process)


def mapped(process, library):
    """Whether the process has the library's file mapped."""
    with open(f"/proc/{process.pid}/maps") as maps:
        return any(line.rstrip().endswith("/" + library) or ("/" + library + ".") in line for line in maps)


class PrintModuleTest(harness.ProgramTest):
    """Qt's printing comes in with the printing module on the first print, not
    at start; without the module a print fails as a printer would."""

    def test_printing_is_loaded_on_the_first_print(self):
        process = self.desktop.start(CUPS_SERVER=os.path.join(self.desktop.root, "no-cups.sock"))
        result = harness.read_a_number(process, harness.wait_for_window(process, MAIN_CAPTION))
        for library in ("libQt6PrintSupport.so", "kzprintdialog.so"):
            self.assertFalse(mapped(process, library), library + " is loaded before any print")
        harness.press(result, "alt+p")
        dialog = harness.wait_for_window(process, DIALOG_CAPTION)
        for library in ("libQt6PrintSupport.so", "kzprintdialog.so"):
            self.assertTrue(mapped(process, library), library + " is not loaded for the print")
        harness.press(dialog, "Escape")
        self.assertTrue(harness.wait_until(lambda: not harness.visible_windows(process, DIALOG_CAPTION), timeout=5))
        # The window manager may show the reading again a moment after the
        # dialog has gone.
        self.assertTrue(harness.wait_until(lambda: harness.visible_windows(process, RESULT_CAPTION) == [result],
                                           timeout=5), "the reading is no longer shown")

    def test_without_the_module_the_print_fails_and_the_program_goes_on(self):
        # The program alone in a folder of its own: no module where it looks.
        alone = os.path.join(self.desktop.root, "alone", "bin")
        os.makedirs(alone)
        binary = shutil.copy(self.desktop.binary, alone)
        self.desktop.binary = binary
        process = self.desktop.start(CUPS_SERVER=os.path.join(self.desktop.root, "no-cups.sock"))
        result = harness.read_a_number(process, harness.wait_for_window(process, MAIN_CAPTION))
        harness.press(result, "alt+p")
        box = harness.wait_for_window(process, APP_TITLE)
        self.assertEqual(harness.visible_windows(process, DIALOG_CAPTION), [])
        self.assertIn("printing is not available", harness.stderr_of(process))
        harness.press(box, "Return")
        self.assertTrue(harness.wait_until(lambda: not harness.visible_windows(process, APP_TITLE), timeout=5))
        self.assertIsNone(process.poll())
        self.assertEqual(harness.visible_windows(process, RESULT_CAPTION), [result])
        # Asked again, it says so again rather than giving up for good.
        harness.press(result, "alt+p")
        harness.press(harness.wait_for_window(process, APP_TITLE), "Return")
        self.assertEqual(harness.stderr_of(process).count("printing is not available"), 2)


if __name__ == "__main__":
    harness.run()
