#include "editor/model/palette_document.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tintfolio {
namespace {

using Lines = std::vector<std::string>;

const std::string kA = "0x00000001,a";
const std::string kB = "0x00000002,b";
const std::string kC = "0x00000003,c";
const std::string kD = "0x00000004,d";

// "肌" in code page 932.
const std::string kSkin = "\x94\xA7";

std::vector<bool> ModifiedSignals(const QSignalSpy& spy) {
  std::vector<bool> values;
  for (const QList<QVariant>& arguments : spy) values.push_back(arguments.at(0).toBool());
  return values;
}

std::vector<QString> NamedSignals(const QSignalSpy& spy) {
  std::vector<QString> names;
  for (const QList<QVariant>& arguments : spy) names.push_back(arguments.at(0).toString());
  return names;
}

TEST(PaletteDocumentTest, StartsEmptyUntitledAndUnmodified) {
  const PaletteDocument document;
  EXPECT_EQ(document.count(), 0);
  EXPECT_EQ(document.colorSets().rowCount(), 0);
  EXPECT_TRUE(document.fileName().isEmpty());
  EXPECT_FALSE(document.modified());
}

TEST(PaletteDocumentTest, EachMutatorChangesTheListNameAndModifiedAsItsTableSays) {
  using Step = std::function<void(PaletteDocument&)>;
  struct Case {
    const char* name;
    Step prepare;
    Step mutate;
    Lines lines;
    QString fileName;
    bool modified;
    std::vector<bool> modifiedSignals;
    std::vector<QString> namedSignals;
  };
  const QString opened = QStringLiteral("/palettes/opened.tfp");
  const QString saved = QStringLiteral("/palettes/saved.colors");
  const Step openThree = [opened](PaletteDocument& d) { d.Load({kA, kB, kC}, opened); };
  const Step openThreeAndAdd = [opened](PaletteDocument& d) {
    d.Load({kA, kB, kC}, opened);
    d.Append(kD);
  };
  const Case cases[] = {
      {"append",
       openThree,
       [](PaletteDocument& d) { d.Append(kD); },
       {kA, kB, kC, kD},
       opened,
       true,
       {true},
       {}},
      {"append to a modified palette",
       openThreeAndAdd,
       [](PaletteDocument& d) { d.Append(kA); },
       {kA, kB, kC, kD, kA},
       opened,
       true,
       {},
       {}},
      {"remove",
       openThree,
       [](PaletteDocument& d) { d.Remove(1); },
       {kA, kC},
       opened,
       true,
       {true},
       {}},
      {"remove the only line",
       [](PaletteDocument& d) { d.Load({kA}, {}); },
       [](PaletteDocument& d) { d.Remove(0); },
       {},
       {},
       true,
       {true},
       {}},
      {"move the last up",
       openThree,
       [](PaletteDocument& d) { d.MoveUp(2); },
       {kA, kC, kB},
       opened,
       false,
       {},
       {}},
      {"move the first down",
       openThree,
       [](PaletteDocument& d) { d.MoveDown(0); },
       {kB, kA, kC},
       opened,
       false,
       {},
       {}},
      {"move in a modified palette",
       openThreeAndAdd,
       [](PaletteDocument& d) { d.MoveUp(3); },
       {kA, kB, kD, kC},
       opened,
       true,
       {},
       {}},
      {"clear a modified palette",
       openThreeAndAdd,
       [](PaletteDocument& d) { d.Clear(); },
       {},
       {},
       false,
       {false},
       {QString()}},
      {"clear an untitled empty palette",
       [](PaletteDocument&) {},
       [](PaletteDocument& d) { d.Clear(); },
       {},
       {},
       false,
       {},
       {QString()}},
      {"load over a modified palette",
       openThreeAndAdd,
       [saved](PaletteDocument& d) {
         d.Load({kD, kC}, saved);
       },
       {kD, kC},
       saved,
       false,
       {false},
       {saved}},
      {"load the file it has",
       openThree,
       [opened](PaletteDocument& d) {
         d.Load({kA, kB, kC}, opened);
       },
       {kA, kB, kC},
       opened,
       false,
       {},
       {opened}},
      {"mark saved under a new name",
       openThreeAndAdd,
       [saved](PaletteDocument& d) { d.MarkSaved(saved); },
       {kA, kB, kC, kD},
       saved,
       false,
       {false},
       {saved}},
      {"mark an unmodified palette saved under its name",
       openThree,
       [opened](PaletteDocument& d) { d.MarkSaved(opened); },
       {kA, kB, kC},
       opened,
       false,
       {},
       {opened}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PaletteDocument document;
    c.prepare(document);
    const QSignalSpy modifiedChanged(&document, &PaletteDocument::modifiedChanged);
    const QSignalSpy named(&document, &PaletteDocument::named);

    c.mutate(document);

    EXPECT_EQ(std::as_const(document).colorSets().lines(), c.lines);
    EXPECT_EQ(document.count(), static_cast<int>(c.lines.size()));
    EXPECT_EQ(document.fileName(), c.fileName);
    EXPECT_EQ(document.modified(), c.modified);
    EXPECT_EQ(ModifiedSignals(modifiedChanged), c.modifiedSignals);
    EXPECT_EQ(NamedSignals(named), c.namedSignals);
  }
}

TEST(PaletteDocumentTest, AppendGivesTheNewRow) {
  PaletteDocument document;
  EXPECT_EQ(document.Append(kA), 0);
  EXPECT_EQ(document.Append(kB), 1);
  EXPECT_EQ(document.line(1), kB);
}

TEST(PaletteDocumentTest, EachEditReachesTheListViewInOneStep) {
  struct Step {
    int inserted = 0;
    int removed = 0;
    int changed = 0;
    int reset = 0;
    int first = -1;  // the rows the one step was about
    int last = -1;
    bool operator==(const Step&) const = default;
  };
  struct Case {
    const char* name;
    std::function<void(PaletteDocument&)> mutate;
    Step step;
  };
  const Case cases[] = {
      {"append", [](PaletteDocument& d) { d.Append(kD); }, {.inserted = 1, .first = 3, .last = 3}},
      {"remove", [](PaletteDocument& d) { d.Remove(1); }, {.removed = 1, .first = 1, .last = 1}},
      {"move up", [](PaletteDocument& d) { d.MoveUp(1); }, {.changed = 1, .first = 0, .last = 1}},
      {"move down",
       [](PaletteDocument& d) { d.MoveDown(1); },
       {.changed = 1, .first = 1, .last = 2}},
      {"load", [](PaletteDocument& d) { d.Load({kD}, QStringLiteral("d.tfp")); }, {.reset = 1}},
      {"clear", [](PaletteDocument& d) { d.Clear(); }, {.reset = 1}},
      {"mark saved", [](PaletteDocument& d) { d.MarkSaved(QStringLiteral("s.tfp")); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PaletteDocument document;
    document.Load({kA, kB, kC}, {});
    const QAbstractItemModel* list = document.colorSets();
    Step seen;
    QObject::connect(list, &QAbstractItemModel::rowsInserted,
                     [&](const QModelIndex&, int f, int l) {
                       ++seen.inserted;
                       seen.first = f;
                       seen.last = l;
                     });
    QObject::connect(list, &QAbstractItemModel::rowsRemoved, [&](const QModelIndex&, int f, int l) {
      ++seen.removed;
      seen.first = f;
      seen.last = l;
    });
    QObject::connect(list, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                       ++seen.changed;
                       seen.first = topLeft.row();
                       seen.last = bottomRight.row();
                     });
    QObject::connect(list, &QAbstractItemModel::modelReset, [&] { ++seen.reset; });

    c.mutate(document);

    EXPECT_TRUE(seen == c.step) << "inserted " << seen.inserted << ", removed " << seen.removed
                                << ", changed " << seen.changed << ", reset " << seen.reset
                                << ", rows " << seen.first << ".." << seen.last;
  }
}

TEST(PaletteDocumentTest, ToFileHoldsTheLinesWithTheEditorsScheme) {
  PaletteDocument document;
  document.Load({kA, kB}, QStringLiteral("p.tfp"));
  document.MoveDown(0);
  SchemeSlots scheme;
  scheme[3].surfaceColor = MakeColor(1, 2, 3);
  scheme[3].params.surfaceHue = 77;

  const PaletteFile file = document.ToFile(MakeColor(10, 20, 30), scheme);

  EXPECT_EQ(file.background, MakeColor(10, 20, 30));
  EXPECT_EQ(file.schemeSlots, scheme);
  EXPECT_EQ(file.lines, (Lines{kB, kA}));
}

TEST(PaletteDocumentTest, TheListShowsEachLineDecodedAndKeepsItsBytes) {
  struct Case {
    const char* name;
    std::string line;
    QString shown;
  };
  const Case cases[] = {
      {"ASCII", kA, QStringLiteral("0x00000001,a")},
      {"code page 932", "0x1," + kSkin, QString::fromUtf8("0x1,肌")},
      {"a byte that is no character", "a\xFD", QStringLiteral(u"a\uFFFD")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PaletteDocument document;
    document.Append(c.line);
    const ColorSetListModel& list = std::as_const(document).colorSets();
    const QModelIndex row = list.index(0);

    EXPECT_EQ(list.data(row, Qt::DisplayRole).toString(), c.shown);
    EXPECT_EQ(list.data(row, ColorSetListModel::kLineRole).toByteArray().toStdString(), c.line);
    EXPECT_FALSE(list.data(row, Qt::DecorationRole).isValid());
    EXPECT_FALSE(list.data(list.index(1), Qt::DisplayRole).isValid()) << "no row 1";
    EXPECT_EQ(list.rowCount(row), 0) << "rows have no children";
  }
}

}  // namespace
}  // namespace tintfolio
