// Reads every include line of the source tree and checks it against the
// layers: a folder includes only from its own layer and the layers below.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// The tree's top folders with their layer, lowest first. The tests,
// benchmarks and fuzzers sit above the program and may include all of it;
// the build's own files and tools include none of it.
constexpr int kAboveProgram = 100;
constexpr int kOutsideProgram = -1;
struct Folder {
  const char* name;
  int layer;
};
constexpr Folder kFolders[] = {
    {"common", 0},
    {"platform", 0},
    {"graphics", 1},
    {"media", 1},
    {"net", 1},
    {"protocol", 2},
    {"props", 2},
    {"script", 3},
    {"room", 4},
    {"ui", 5},
    {"windows", 5},
    {"services", 5},
    {"app", 6},
    {"tests", kAboveProgram},
    {"bench", kAboveProgram},
    {"fuzz", kAboveProgram},
    {"bridges", kOutsideProgram},
    {"cmake", kOutsideProgram},
    {"scripts", kOutsideProgram},
};

// Of the ground's own folder, platform/ uses only these basic helpers: the
// settings and folders it needs come to it as parameters.
constexpr const char* kPlatformMayUse[] = {"common/Clock.h", "common/FolderItem.h", "common/LiveCounter.h",
                                           "common/RuntimeException.h"};

// An include that breaks the order, with the reason it may.
struct Allowed {
  const char* file;
  const char* include;
  const char* reason;
};
// Allowed exceptions to the order. Keep it empty.
const std::vector<Allowed> kAllowed = {};

std::optional<int> LayerOf(const QString& top) {
  for (const Folder& f : kFolders)
    if (top == QLatin1String(f.name)) return f.layer;
  return std::nullopt;
}

QString TopFolder(const QString& path) { return path.section(u'/', 0, 0); }

struct IncludeLine {
  QString file;  // from the source root
  int line = 0;
  QString include;
};

// The source tree's C and C++ files, from the root. Build trees (any folder
// with a CMakeCache.txt) and hidden folders are not sources.
QStringList SourceFiles(const QDir& root) {
  QStringList files;
  QStringList pending{root.path()};
  static const QStringList kSuffixes = {"h", "hpp", "c", "cc", "cpp", "mm"};
  while (!pending.isEmpty()) {
    const QDir dir(pending.takeLast());
    if (dir != root && dir.exists(QStringLiteral("CMakeCache.txt"))) continue;
    for (const QFileInfo& entry :
         dir.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
      if (entry.isDir())
        pending << entry.filePath();
      else if (kSuffixes.contains(entry.suffix()))
        files << root.relativeFilePath(entry.filePath());
    }
  }
  files.sort();
  return files;
}

std::vector<IncludeLine> IncludesOf(const QDir& root, const QString& file) {
  static const QRegularExpression kInclude(QStringLiteral(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])"));
  std::vector<IncludeLine> out;
  QFile f(root.filePath(file));
  if (!f.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << "cannot read " << file.toStdString();
    return out;
  }
  int number = 0;
  while (!f.atEnd()) {
    ++number;
    const auto match = kInclude.match(QString::fromUtf8(f.readLine()));
    if (match.hasMatch()) out.push_back({file, number, match.captured(1)});
  }
  return out;
}

// Why the include breaks the order, or nothing when it keeps it.
std::optional<QString> Breach(const IncludeLine& inc) {
  const QString from = TopFolder(inc.file);
  const QString to = TopFolder(inc.include);
  if (inc.include.contains(QLatin1String(".."))) return QStringLiteral("is not written from the source root");
  const std::optional<int> toLayer = LayerOf(to);
  // A bare name is the file's own generated code (moc), anything else with
  // an unknown first folder a library's header.
  if (!toLayer || to == from) return std::nullopt;
  const int fromLayer = *LayerOf(from);
  if (*toLayer == kAboveProgram || *toLayer == kOutsideProgram)
    return QStringLiteral("reaches into %1/, which is not part of the program").arg(to);
  if (fromLayer == kAboveProgram) return std::nullopt;
  if (fromLayer == kOutsideProgram) return QStringLiteral("reaches into the program from outside it");
  if (*toLayer > fromLayer) return QStringLiteral("reaches up from %1/ into %2/").arg(from, to);
  if (from == QLatin1String("platform") && to == QLatin1String("common")) {
    for (const char* helper : kPlatformMayUse)
      if (inc.include == QLatin1String(helper)) return std::nullopt;
    return QStringLiteral("uses more of common/ than its basic helpers");
  }
  return std::nullopt;
}

// The exception that lets the include through, or null.
const Allowed* ExceptionFor(const IncludeLine& inc) {
  for (const Allowed& a : kAllowed)
    if (inc.file == QLatin1String(a.file) && inc.include == QLatin1String(a.include)) return &a;
  return nullptr;
}

class IncludeLayers : public ::testing::Test {
 protected:
  const QDir root{QStringLiteral(QH_SOURCE_DIR)};
};

TEST_F(IncludeLayers, EveryFolderHasAPlaceInTheOrder) {
  const QStringList files = SourceFiles(root);
  ASSERT_GT(files.size(), 100) << "the source tree was not found at " << QH_SOURCE_DIR;
  for (const QString& file : files)
    EXPECT_TRUE(LayerOf(TopFolder(file)).has_value()) << file.toStdString() << ": its folder is not in the layer table";
}

TEST_F(IncludeLayers, NoIncludeBreaksTheOrder) {
  std::vector<const Allowed*> used;
  for (const QString& file : SourceFiles(root)) {
    if (!LayerOf(TopFolder(file))) continue;  // reported by the test above
    for (const IncludeLine& inc : IncludesOf(root, file)) {
      const std::optional<QString> breach = Breach(inc);
      if (!breach) continue;
      if (const Allowed* exception = ExceptionFor(inc)) {
        used.push_back(exception);
        continue;
      }
      ADD_FAILURE() << inc.file.toStdString() << ':' << inc.line << ": #include \"" << inc.include.toStdString()
                    << "\" " << breach->toStdString();
    }
  }
  // An exception whose include is gone must leave the table too.
  for (const Allowed& a : kAllowed)
    EXPECT_NE(std::find(used.begin(), used.end(), &a), used.end())
        << a.file << " no longer includes " << a.include << ": drop it from the exceptions";
}

}  // namespace
