#include "platform/core/UsableCores.h"

#include <QFile>
#include <QList>
#include <algorithm>
#include <cmath>
#include <sched.h>
#include <thread>

namespace {

QByteArray ReadSmallFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
}

// A mount of a cgroup hierarchy: where it is mounted, and which group its root is.
struct CgroupMount {
    QByteArray root;
    QByteArray mountPoint;
};

// Mount points in mountinfo escape blanks and a few other bytes as octal "\040".
QByteArray Unescaped(const QByteArray& field) {
    QByteArray out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out += char(code);
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

// The mount of the cgroup2 hierarchy (v2) or of the v1 hierarchy with the cpu controller.
std::optional<CgroupMount> FindMount(const QByteArray& mountInfo, bool v2) {
    for (const QByteArray& line : mountInfo.split('\n')) {
        const qsizetype separator = line.indexOf(" - ");
        if (separator < 0)
            continue;
        const QList<QByteArray> fields = line.left(separator).split(' ');
        const QList<QByteArray> fsFields = line.mid(separator + 3).split(' ');
        if (fields.size() < 5 || fsFields.size() < 3)
            continue;
        const bool matches = v2 ? fsFields[0] == "cgroup2"
                                : fsFields[0] == "cgroup" && fsFields[2].split(',').contains("cpu");
        if (matches)
            return CgroupMount{Unescaped(fields[3]), Unescaped(fields[4])};
    }
    return std::nullopt;
}

// The process's group in the v2 hierarchy ("0::/path") or in the v1 one with the cpu controller.
std::optional<QByteArray> GroupPath(const QByteArray& cgroups, bool v2) {
    for (const QByteArray& line : cgroups.split('\n')) {
        const qsizetype first = line.indexOf(':');
        const qsizetype second = first < 0 ? -1 : line.indexOf(':', first + 1);
        if (second < 0)
            continue;
        const QByteArray controllers = line.mid(first + 1, second - first - 1);
        const bool matches = v2 ? line.left(first) == "0" && controllers.isEmpty()
                                : controllers.split(',').contains("cpu");
        if (matches)
            return line.mid(second + 1);
    }
    return std::nullopt;
}

// The cores one group's quota allows, rounded up; none for no quota ("max", -1).
std::optional<int> QuotaCores(const QByteArray& quotaText, const QByteArray& periodText) {
    bool quotaOk = false, periodOk = false;
    const double quota = quotaText.toDouble(&quotaOk);
    const double period = periodText.toDouble(&periodOk);
    if (!quotaOk || !periodOk || quota <= 0 || period <= 0)
        return std::nullopt;
    return std::max(1, int(std::ceil(quota / period)));
}

std::optional<int> GroupLimit(const QString& folder, bool v2) {
    if (v2) {
        const QList<QByteArray> fields = ReadSmallFile(folder + QStringLiteral("/cpu.max")).split(' ');
        return fields.size() == 2 ? QuotaCores(fields[0], fields[1]) : std::nullopt;
    }
    return QuotaCores(ReadSmallFile(folder + QStringLiteral("/cpu.cfs_quota_us")),
                      ReadSmallFile(folder + QStringLiteral("/cpu.cfs_period_us")));
}

// The least limit from the process's group up to the hierarchy's root.
std::optional<int> HierarchyLimit(const QByteArray& mountInfo, const QByteArray& cgroups,
                                  const QString& fileRoot, bool v2) {
    const std::optional<CgroupMount> mount = FindMount(mountInfo, v2);
    std::optional<QByteArray> group = GroupPath(cgroups, v2);
    if (!mount || !group)
        return std::nullopt;
    // Inside a container the mount's root is the container's own group.
    if (mount->root != "/" && group->startsWith(mount->root))
        group = group->mid(mount->root.size());
    QByteArray relative = group->startsWith('/') ? *group : '/' + *group;
    std::optional<int> least;
    for (;;) {
        const QString folder = fileRoot + QFile::decodeName(mount->mountPoint + relative);
        if (const std::optional<int> limit = GroupLimit(folder, v2))
            least = least ? std::min(*least, *limit) : *limit;
        if (relative.isEmpty() || relative == "/")
            break;
        relative.truncate(std::max<qsizetype>(0, relative.lastIndexOf('/')));
    }
    return least;
}

int AffinityCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0)
        return std::max(1, CPU_COUNT(&set));
    return int(std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace

std::optional<int> CgroupCpuLimit(const QByteArray& mountInfo, const QByteArray& cgroups,
                                  const QString& fileRoot) {
    const std::optional<int> v2 = HierarchyLimit(mountInfo, cgroups, fileRoot, true);
    const std::optional<int> v1 = HierarchyLimit(mountInfo, cgroups, fileRoot, false);
    if (v2 && v1)
        return std::min(*v2, *v1);
    return v2 ? v2 : v1;
}

int UsableCores() {
    int cores = AffinityCores();
    const std::optional<int> quota =
        CgroupCpuLimit(ReadSmallFile(QStringLiteral("/proc/self/mountinfo")),
                       ReadSmallFile(QStringLiteral("/proc/self/cgroup")));
    if (quota)
        cores = std::min(cores, *quota);
    return std::max(1, cores);
}
