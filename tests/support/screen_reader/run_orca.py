# Runs Debian's Orca for a test: its debug log written line by line (Orca buffers it,
# so a test could not follow what it says while it runs), no wait limit on its start
# (it gives up after ten seconds, as a loaded machine may need longer), and no look for
# or at other Orcas of this user (each test has a session bus of its own, and the
# check would end this one, or with --replace another test's).
# Usage: run_orca.py <debug log> [orca arguments...]
import builtins
import sys

log = sys.argv[1]
_open = builtins.open


def _open_line_buffered(file, mode='r', *args, **kwargs):
    if file == log and 'w' in mode:
        return _open(file, mode, buffering=1)
    return _open(file, mode, *args, **kwargs)


builtins.open = _open_line_buffered
sys.argv = ['orca', '--debug-file', log] + sys.argv[2:]
with _open('/usr/bin/orca') as f:
    code = compile(f.read(), '/usr/bin/orca', 'exec')
launcher = {'__name__': 'orca_launcher', '__file__': '/usr/bin/orca'}
exec(code, launcher)
from orca import settings  # noqa: E402
settings.timeoutTime = 0
launcher['otherOrcas'] = lambda: []
launcher['setProcessName'] = lambda name: None
sys.exit(launcher['main']())
