#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// How many cores the process may use: those of its CPU affinity mask, fewer when a control
// group's CPU quota allows less (cgroup v2 "cpu.max", v1 "cpu.cfs_quota_us"), as nproc and
// current language runtimes count them. At least 1.
int UsableCores();

// The cores the quota of the process's control group and of every group above it allow,
// rounded up, or none when no group sets a quota. mountInfo and cgroups are the texts of
// /proc/self/mountinfo and /proc/self/cgroup; files are read below fileRoot ("" for the real
// file system, a test's folder otherwise).
std::optional<int> CgroupCpuLimit(const QByteArray& mountInfo, const QByteArray& cgroups,
                                  const QString& fileRoot = QString());
