/*
 * Checks how the count of usable cores comes about, from two sides. One test narrows the calling
 * thread's real affinity mask and asks for the count under it. The other hands mount tables and
 * group lists to CgroupCpuLimit as text, with the quota files written below a temporary folder
 * that is passed as the root. The quota cases are a table run through one test body, each naming
 * the cores it expects or no limit.
 */
#include "platform/core/UsableCores.h"

#include "CaseName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sched.h>

namespace {

// Makes the folders first, since the group paths are several levels deep. A failed ASSERT_TRUE
// leaves only this function, so the caller goes on without the file.
void WriteFile(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text + '\n');
}

// The calling thread's affinity for the test, put back afterwards.
class AffinityGuard {
public:
    AffinityGuard() { sched_getaffinity(0, sizeof(saved_), &saved_); }
    // Restoring here also covers the early return of a failed ASSERT, so later tests on this
    // thread start from the full mask.
    ~AffinityGuard() { sched_setaffinity(0, sizeof(saved_), &saved_); }
    const cpu_set_t& Saved() const { return saved_; }

private:
    cpu_set_t saved_;
};

// The first n CPUs the process may use, as a mask.
cpu_set_t FirstAllowed(const cpu_set_t& allowed, int n) {
    cpu_set_t set;
    CPU_ZERO(&set);
    // Takes the allowed CPUs in ascending order: with 2, 5 and 7 allowed and n = 2 the mask holds
    // 2 and 5.
    for (int cpu = 0; cpu < CPU_SETSIZE && CPU_COUNT(&set) < n; ++cpu)
        if (CPU_ISSET(cpu, &allowed))
            CPU_SET(cpu, &set);
    return set;
}

TEST(UsableCores, FollowsTheAffinityMask) {
    const AffinityGuard guard;
    const int allowed = CPU_COUNT(&guard.Saved());
    for (const int n : {1, 2, 3}) {
        // With two CPUs allowed, the checks stop after n = 2.
        if (n > allowed)
            break;
        const cpu_set_t set = FirstAllowed(guard.Saved(), n);
        ASSERT_EQ(sched_setaffinity(0, sizeof(set), &set), 0);
        // A quota of the machine's control group may allow fewer still, never more.
        const int cores = UsableCores();
        EXPECT_LE(cores, n);
        EXPECT_GE(cores, 1);
    }
}

// Mount tables and group files as a machine shows them, with the cores their quotas allow.
struct QuotaCase {
    const char* name;
    QByteArray mountInfo;
    QByteArray cgroups;
    // Each path starts with a slash because it is appended directly to the temporary root.
    std::vector<std::pair<QString, QByteArray>> files;  // below the mount table's paths
    std::optional<int> expected;
};

class CgroupQuota : public testing::TestWithParam<QuotaCase> {};

TEST_P(CgroupQuota, GivesTheCoresTheQuotaAllows) {
    const QuotaCase& c = GetParam();
    QTemporaryDir root;
    for (const auto& [path, text] : c.files)
        WriteFile(root.path() + path, text);
    EXPECT_EQ(CgroupCpuLimit(c.mountInfo, c.cgroups, root.path()), c.expected);
}

// The fourth field is the group shown at the mount, the fifth the folder it is mounted on.
const QByteArray kV2Mount = "29 23 0:26 / /sys/fs/cgroup rw,nosuid - cgroup2 cgroup2 rw,nsdelegate\n";
const QByteArray kV1Mounts =
    "37 36 0:33 / /sys/fs/cgroup/cpu,cpuacct rw,relatime - cgroup cgroup rw,cpu,cpuacct\n"
    "40 36 0:36 / /sys/fs/cgroup/memory rw,relatime - cgroup cgroup rw,memory\n";

// A quota is CPU time divided by its period, rounded up: 250000 / 100000 = 2.5 gives 3, 150000 /
// 100000 = 1.5 gives 2 and 0.2 gives 1. The word max and a quota of -1 both mean unlimited. In
// V2ParentQuotaCounts the group itself is unlimited, so the 2 comes from its parent. In
// V2ContainerRootIsItsGroup the mount already shows /docker/abc, so that group's file lies at the
// mount point itself.
INSTANTIATE_TEST_SUITE_P(
    Machines, CgroupQuota,
    testing::Values(
        QuotaCase{"V2NoQuota", kV2Mount, "0::/user.slice\n",
                  {{"/sys/fs/cgroup/user.slice/cpu.max", "max 100000"}}, std::nullopt},
        QuotaCase{"V2QuotaRoundedUp", kV2Mount, "0::/app.slice/run.scope\n",
                  {{"/sys/fs/cgroup/app.slice/run.scope/cpu.max", "250000 100000"}}, 3},
        QuotaCase{"V2ParentQuotaCounts", kV2Mount, "0::/app.slice/run.scope\n",
                  {{"/sys/fs/cgroup/app.slice/run.scope/cpu.max", "max 100000"},
                   {"/sys/fs/cgroup/app.slice/cpu.max", "200000 100000"}},
                  2},
        QuotaCase{"V2LessThanOneCoreIsOne", kV2Mount, "0::/small\n",
                  {{"/sys/fs/cgroup/small/cpu.max", "20000 100000"}}, 1},
        QuotaCase{"V2ContainerRootIsItsGroup",
                  "29 23 0:26 /docker/abc /sys/fs/cgroup ro - cgroup2 cgroup2 rw\n", "0::/docker/abc\n",
                  {{"/sys/fs/cgroup/cpu.max", "400000 100000"}}, 4},
        QuotaCase{"V1Quota", kV1Mounts,
                  "4:memory:/job\n3:cpu,cpuacct:/job\n",
                  {{"/sys/fs/cgroup/cpu,cpuacct/job/cpu.cfs_quota_us", "150000"},
                   {"/sys/fs/cgroup/cpu,cpuacct/job/cpu.cfs_period_us", "100000"}},
                  2},
        QuotaCase{"V1Unlimited", kV1Mounts, "3:cpu,cpuacct:/job\n",
                  {{"/sys/fs/cgroup/cpu,cpuacct/job/cpu.cfs_quota_us", "-1"},
                   {"/sys/fs/cgroup/cpu,cpuacct/job/cpu.cfs_period_us", "100000"}},
                  std::nullopt},
        QuotaCase{"NoCgroupMounted", "22 1 0:21 / /proc rw - proc proc rw\n", "0::/\n", {}, std::nullopt}),
    CaseName());

}  // namespace
