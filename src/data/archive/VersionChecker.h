#pragma once

// Runs once at every start, before the archive is first loaded. It sees to it that there is an archive of the running
// version to load, and announces an installation or an update.
class VersionChecker {
public:
    static void Check();
};
