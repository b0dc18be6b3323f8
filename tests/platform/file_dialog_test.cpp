// The Load and Save dialogs shown as the user sees them: what they propose,
// what they give back, and that listing a folder or completing a typed name
// never reads a file of it.
#include <sys/inotify.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "platform/core/Files.h"
#include "platform/gui/Dialogs.h"
#include "support/TestEnv.h"
#include "support/WatchedFifo.h"

using namespace platform;

namespace {

// Runs the event loop (the dialog's modal loop runs below it) until done()
// holds, asked once every round; false when `rounds` rounds went by without
// it (a dialog that has stopped doing its work).
bool LoopUntil(const std::function<bool()>& done, int rounds = 100000) {
  QEventLoop loop;
  QTimer round;
  int seen = 0;
  QObject::connect(&round, &QTimer::timeout, [&] {
    if (done())
      loop.exit(1);
    else if (++seen >= rounds)
      loop.exit(0);
  });
  round.start(1);
  return loop.exec() == 1;
}

// Shows the Load dialog (save: the Save dialog, proposing `proposed`) with
// `filter`, hands it to `drive` as the user, and cancels it if drive left it
// open. Gives back what the dialog gave back.
FolderItem ShowFileDialog(bool save, const std::function<void(QFileDialog&)>& drive, const std::string& filter = "",
                          const std::string& proposed = "Sudoku_Easy_3.dat") {
  seams::SetFileDialogHook([&](QFileDialog& d) {
    drive(d);
    if (d.isVisible()) d.reject();
  });
  FolderItem item = save ? GetSaveFolderItem(proposed, filter) : GetOpenFolderItem(filter);
  seams::SetFileDialogHook(nullptr);
  return item;
}

// Types text into the focused field as the keyboard would, key by key.
void Type(QWidget* field, const QString& text) {
  for (QChar ch : text) {
    QKeyEvent press(QEvent::KeyPress, ch.toUpper().unicode(), Qt::NoModifier, QString(ch));
    QCoreApplication::sendEvent(field, &press);
    QKeyEvent release(QEvent::KeyRelease, ch.toUpper().unicode(), Qt::NoModifier, QString(ch));
    QCoreApplication::sendEvent(field, &release);
  }
}

// While alive, learns from the system every opening and every read of an
// entry of the folder, by any thread of any process (the listing of the
// folder itself is not one).
class EntryReads {
 public:
  explicit EntryReads(const std::string& folder) {
    fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ >= 0) watching_ = ::inotify_add_watch(fd_, folder.c_str(), IN_OPEN | IN_ACCESS) >= 0;
  }
  ~EntryReads() {
    if (fd_ >= 0) ::close(fd_);
  }
  EntryReads(const EntryReads&) = delete;
  EntryReads& operator=(const EntryReads&) = delete;
  bool Watching() const { return watching_; }
  // The entries opened or read so far.
  std::set<std::string> Names() {
    alignas(inotify_event) char buffer[4096];
    for (;;) {
      const ssize_t n = ::read(fd_, buffer, sizeof buffer);
      if (n <= 0) break;
      for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if (event->len > 0) names_.insert(event->name);
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return names_;
  }

 private:
  int fd_ = -1;
  bool watching_ = false;
  std::set<std::string> names_;
};

}  // namespace

// Listing a folder, or completing a name typed into the file name field, the
// dialogs show each entry by its kind and name and never open one to guess
// its type from its content: a file that never ends, or a pipe, would hold
// the program for ever. The folder holds a pipe and two files whose names do
// not tell their type (no extension; one the type database does not know).
TEST(FileDialogs, ListingOrCompletingAFolderReadsNoFileOfIt) {
  struct Case {
    const char* name;
    bool save;
    bool typed;
  };
  const Case cases[] = {
      {"Load, the folder listed", false, false},
      {"Load, its name typed", false, true},
      {"Save, the folder listed", true, false},
      {"Save, its name typed", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string folder = testenv::MakeTempDir("listed");
    std::ofstream(folder + "/notes") << "#!/bin/sh\necho a shell script\n";
    std::ofstream(folder + "/puzzle.dat") << "a puzzle file's words\n";
    testenv::WatchedFifo pipe(folder + "/pipe");
    ASSERT_TRUE(pipe.Made());
    EntryReads reads(folder);
    ASSERT_TRUE(reads.Watching());
    const QString where = QString::fromStdString(folder);
    std::set<std::string> shown;
    ShowFileDialog(c.save, [&](QFileDialog& d) {
      auto* edit = d.findChild<QLineEdit*>("fileNameEdit");
      auto* model = d.findChild<QFileSystemModel*>();
      ASSERT_NE(edit, nullptr);
      ASSERT_NE(model, nullptr);
      std::function<std::set<std::string>()> names;
      if (c.typed) {
        edit->clear();
        edit->setFocus();
        Type(edit, where + "/");
        QAbstractItemModel* completions = edit->completer()->completionModel();
        names = [completions] {
          std::set<std::string> seen;
          for (int r = 0; r < completions->rowCount(); ++r)
            seen.insert(completions->index(r, 0).data().toString().toStdString());
          return seen;
        };
      } else {
        d.setDirectory(where);
        names = [model, where] {
          std::set<std::string> seen;
          const QModelIndex parent = model->index(where);
          for (int r = 0; r < model->rowCount(parent); ++r)
            seen.insert(model->index(r, 0, parent).data().toString().toStdString());
          return seen;
        };
      }
      EXPECT_TRUE(LoopUntil([&] {
        shown = names();
        return shown.count("notes") && shown.count("puzzle.dat");
      })) << "the dialog never showed the folder's files";
    });
    pipe.Stop();
    EXPECT_EQ(reads.Names(), std::set<std::string>{});
    EXPECT_EQ(pipe.Readers(), 0);
  }
}

// The dialogs look and answer as the toolkit's standard ones: Load opens in
// the folder last visited, titled "Open", and gives back the file chosen;
// Save opens in the home folder with the proposed name, titled "Save As",
// asks before it replaces a file, and gives back the path. Both show the
// filter given, and "All Files (*)" without one.
TEST(FileDialogs, ProposeAndGiveBackAsTheStandardDialogs) {
  const QString home = QDir::homePath();
  const std::string folder = testenv::MakeTempDir("chosen");
  std::ofstream(folder + "/Kakuro_Easy_R8_C8_5.dat") << "a puzzle\n";
  const std::string proposed = "Sudoku_Easy_3.dat";
  std::ofstream(home.toStdString() + "/" + proposed) << "an older save\n";

  // Load: a file of another folder chosen; the next Load starts there.
  std::string title;
  QStringList filters;
  FolderItem loaded = ShowFileDialog(false, [&](QFileDialog& d) {
    title = d.windowTitle().toStdString();
    filters = d.nameFilters();
    EXPECT_EQ(d.fileMode(), QFileDialog::ExistingFile);
    d.setDirectory(QString::fromStdString(folder));
    d.selectFile(QStringLiteral("Kakuro_Easy_R8_C8_5.dat"));
    static_cast<QDialog&>(d).accept();  // as its Open or Save button does
  });
  EXPECT_EQ(title, "Open");
  EXPECT_EQ(filters, QStringList{QStringLiteral("All Files (*)")});
  EXPECT_EQ(loaded.Path(), folder + "/Kakuro_Easy_R8_C8_5.dat");
  std::string startedIn;
  ShowFileDialog(
      false,
      [&](QFileDialog& d) {
        startedIn = d.directory().absolutePath().toStdString();
        filters = d.nameFilters();
      },
      "Puzzle files (*.dat)");
  EXPECT_EQ(startedIn, folder);
  EXPECT_EQ(filters, QStringList{QStringLiteral("Puzzle files (*.dat)")});

  // Save: the proposed name in the home folder, which holds a file of that
  // name already; the question is answered Yes.
  std::string field;
  std::string question;
  FolderItem saved = ShowFileDialog(true, [&](QFileDialog& d) {
    title = d.windowTitle().toStdString();
    startedIn = d.directory().absolutePath().toStdString();
    field = d.findChild<QLineEdit*>("fileNameEdit")->text().toStdString();
    filters = d.nameFilters();
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      question = box->text().toStdString();
      box->button(QMessageBox::Yes)->click();
    });
    static_cast<QDialog&>(d).accept();  // as its Open or Save button does
  });
  EXPECT_EQ(title, "Save As");
  EXPECT_EQ(startedIn, home.toStdString());
  EXPECT_EQ(field, proposed);
  EXPECT_EQ(filters, QStringList{QStringLiteral("All Files (*)")});
  EXPECT_EQ(question, proposed + " already exists.\nDo you want to replace it?");
  EXPECT_EQ(saved.Path(), home.toStdString() + "/" + proposed);

  // Cancelled, each gives back nothing.
  EXPECT_FALSE(ShowFileDialog(false, [](QFileDialog&) {}).IsValid());
  EXPECT_FALSE(ShowFileDialog(true, [](QFileDialog&) {}).IsValid());
}
