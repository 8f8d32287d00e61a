"""The programs the scripts run: each a module with a command line
(python3 -m gvtools.NAME, with scripts/ on PYTHONPATH) and tests of its own
in tests/scripts."""
