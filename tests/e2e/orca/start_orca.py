# Starts Orca as its own launcher (/usr/bin/orca) does with a settings folder and a debug log,
# but without naming the process "orca" and without its look for other Orcas of the same user:
# that launcher refuses to start beside one, and with --replace kills every one, also those of
# tests running at the same time in D-Bus sessions of their own.
# Use: python3 start_orca.py SETTINGS_FOLDER DEBUG_LOG
import sys

from orca import debug

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[2], 'w')

from orca import orca

manager = orca.getSettingsManager()
manager.activate(sys.argv[1], {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
