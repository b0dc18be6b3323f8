// The GUI platform: one drawing context for screen, picture and paper;
// controls and their events; windows; the dialog, printer and screen seams;
// the unhandled-exception handling.
#include <dlfcn.h>
#include <sys/stat.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QProcess>
#include <QFontMetricsF>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QProxyStyle>
#include <QWidget>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Files.h"
#include "platform/gui/Application.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Dialogs.h"
#include "platform/gui/Graphics.h"
#include "platform/gui/Menu.h"
#include "platform/gui/Picture.h"
#include "platform/gui/Printer.h"
#include "platform/gui/Window.h"
#include "support/EventLoop.h"
#include "support/MenuPicture.h"
#include "support/TestEnv.h"
#include "support/WatchedFifo.h"

using namespace platform;

namespace {

// Drawing that must come out the same wherever it goes.
void DrawSample(Graphics& g) {
  g.SetForeColor(0xFFFFFF);
  g.FillRect(0, 0, g.Width(), g.Height());
  g.SetForeColor(0xFF0000);
  g.FillRect(2, 2, 5, 4);
  g.SetForeColor(0x0000FF);
  g.DrawRect(10, 2, 6, 5);
  g.SetForeColor(0x00FF00);
  g.DrawLine(0, 10, 9, 10);
  g.SetForeColor(0x123456);
  g.FillPolygon({{20, 0}, {30, 0}, {20, 10}});
  g.SetPenWidth(2);
  g.SetForeColor(0x808080);
  g.DrawRect(0, 14, 10, 8);
  g.SetPenWidth(1);
  g.SetForeColor(0x000000);
  g.SetTextSize(12);
  g.DrawString("7", 12, 24);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The messages Qt is given (warnings and the like) while alive.
class CapturedMessages {
 public:
  CapturedMessages() {
    seen_ = &text_;
    old_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
      *seen_ += m.toStdString() + "\n";
    });
  }
  ~CapturedMessages() {
    qInstallMessageHandler(old_);
    seen_ = nullptr;
  }
  CapturedMessages(const CapturedMessages&) = delete;
  CapturedMessages& operator=(const CapturedMessages&) = delete;
  const std::string& Text() const { return text_; }

 private:
  static inline std::string* seen_ = nullptr;
  std::string text_;
  QtMessageHandler old_ = nullptr;
};

// Puts `from` at `to` as a hard link, or as a copy where no link can be made.
void PlaceFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code ec;
  std::filesystem::create_hard_link(from, to, ec);
  if (ec) std::filesystem::copy_file(from, to);
}

}  // namespace

// The menu bar's overflow icon is loaded only when it is drawn or measured;
// it is then the style's own, at every size and in every mode.
TEST(Style, MenuBarOverflowIconIsTheStylesOwn) {
  auto* proxy = qobject_cast<QProxyStyle*>(QApplication::style());
  ASSERT_NE(proxy, nullptr);
  for (QStyle::StandardPixmap which :
       {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
    const QIcon real = proxy->baseStyle()->standardIcon(which);
    const QIcon later = QApplication::style()->standardIcon(which);
    EXPECT_FALSE(later.isNull());
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
      for (int side : {8, 12, 16, 24, 32}) {
        const QSize size(side, side);
        EXPECT_EQ(later.actualSize(size, mode), real.actualSize(size, mode)) << side;
        EXPECT_EQ(later.pixmap(size, mode).toImage(), real.pixmap(size, mode).toImage()) << side << " " << mode;
        QImage drawnLater(size, QImage::Format_ARGB32_Premultiplied), drawnReal = drawnLater;
        drawnLater.fill(Qt::white);
        drawnReal.fill(Qt::white);
        {
          QPainter p(&drawnLater);
          later.paint(&p, QRect(QPoint(0, 0), size), Qt::AlignCenter, mode);
          QPainter q(&drawnReal);
          real.paint(&q, QRect(QPoint(0, 0), size), Qt::AlignCenter, mode);
        }
        EXPECT_EQ(drawnLater, drawnReal) << side << " " << mode;
      }
    EXPECT_EQ(later.availableSizes(), real.availableSizes());
  }
  // Any other icon, and one asked for with options, comes from the style as it is.
  EXPECT_EQ(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32).toImage(),
            proxy->baseStyle()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32).toImage());
}

TEST(Graphics, ShapesLandOnTheirPixels) {
  Picture pic(32, 26);
  DrawSample(pic.GetGraphics());
  struct Probe {
    int x, y;
    Color c;
  };
  const Probe probes[] = {
      {2, 2, 0xFF0000},  {6, 5, 0xFF0000},  {7, 5, 0xFFFFFF},  {6, 6, 0xFFFFFF},  // fill x..x+w-1
      {10, 2, 0x0000FF}, {15, 6, 0x0000FF}, {16, 2, 0xFFFFFF}, {12, 4, 0xFFFFFF},  // frame inside
      {0, 10, 0x00FF00}, {9, 10, 0x00FF00}, {10, 10, 0xFFFFFF},                    // both line ends
      {21, 1, 0x123456}, {29, 9, 0xFFFFFF},                                        // polygon
      {1, 15, 0x808080}, {2, 16, 0xFFFFFF}, {8, 20, 0x808080}, {9, 21, 0x808080},  // pen width 2
      {-1, 0, 0x000000}, {32, 0, 0x000000},                                        // outside
  };
  for (const Probe& p : probes) EXPECT_EQ(pic.Pixel(p.x, p.y), p.c) << p.x << "," << p.y;
}

TEST(Graphics, CanvasPaintAndPictureDrawTheSame) {
  Window w;
  auto* canvas = w.Create<Canvas>("Board");
  canvas->SetBounds(0, 0, 32, 26);
  canvas->Paint = DrawSample;
  auto painted = canvas->RenderToPicture();
  Picture direct(32, 26);
  DrawSample(direct.GetGraphics());
  ASSERT_EQ(painted->Width(), 32);
  ASSERT_EQ(painted->Height(), 26);
  int differing = 0;
  for (int y = 0; y < 26; ++y)
    for (int x = 0; x < 32; ++x) differing += painted->Pixel(x, y) != direct.Pixel(x, y);
  EXPECT_EQ(differing, 0);

  // A paint starts from the text settings of the canvas's lasting context.
  canvas->SetTextSize(17);
  canvas->GetGraphics().SetTextFont("Times New Roman");
  EXPECT_EQ(canvas->GetGraphics().TextSize(), 17);
  double seenSize = 0;
  std::string seenFont;
  canvas->Paint = [&](Graphics& g) {
    seenSize = g.TextSize();
    seenFont = g.TextFont();
  };
  canvas->RenderToPicture();
  EXPECT_EQ(seenSize, 17);
  EXPECT_EQ(seenFont, "Times New Roman");
}

TEST(Graphics, PicturesDrawIntoPicturesAndTextIsMeasured) {
  Picture back(10, 10);
  back.GetGraphics().SetForeColor(0x336699);
  back.GetGraphics().FillRect(0, 0, 10, 10);
  Picture front(20, 20);
  front.GetGraphics().DrawPicture(back, 5, 5);
  EXPECT_EQ(front.Pixel(5, 5), 0x336699u);
  EXPECT_EQ(front.Pixel(14, 14), 0x336699u);
  EXPECT_EQ(front.Pixel(15, 15), 0xFFFFFFu);
  front.GetGraphics().DrawPicture(back, 0, 0, 2, 2, 0, 0, 10, 10);
  EXPECT_EQ(front.Pixel(1, 1), 0x336699u);
  EXPECT_EQ(front.Pixel(2, 2), 0xFFFFFFu);

  Graphics& g = front.GetGraphics();
  g.SetTextSize(10);
  double small = g.StringWidth("Print Multiple");
  g.SetTextSize(20);
  double big = g.StringWidth("Print Multiple");
  EXPECT_GT(small, 0);
  EXPECT_GT(big, 1.5 * small);
  EXPECT_GT(g.TextHeight(), g.TextAscent());
  EXPECT_GT(g.TextAscent(), 0);
  EXPECT_DOUBLE_EQ(g.StringHeight("a\nb", 0), 2 * g.TextHeight());
  EXPECT_GT(g.StringHeight("many words that wrap around", 30), g.TextHeight());
  g.SetBold(true);
  EXPECT_GE(g.StringWidth("Print Multiple"), big);
}

// The toolkit's font for a face (empty: the system font) at a pixel size,
// built here on its own as the reference the context is checked against.
QFont ToolkitFont(const std::string& face, int size, bool bold, bool italic = false, bool underline = false) {
  QFont f = QApplication::font();
  if (!face.empty()) {
    f.setFamily(QString::fromStdString(face));
    f.setStyleHint(QFont::AnyStyle);
  }
  f.setPixelSize(size);
  f.setBold(bold);
  f.setItalic(italic);
  f.setUnderline(underline);
  return f;
}

// A width is the toolkit's own measure of the text in the context's font,
// when first measured and when measured again (kept), across changes of
// face, size and style in between.
TEST(Graphics, StringWidthIsTheToolkitsMeasureEveryTime) {
  Picture pic(10, 10);
  Graphics& g = pic.GetGraphics();
  const std::string texts[] = {"5", "123", "Print Multiple", "AVAWAY ffi", ""};
  for (int round = 0; round < 2; ++round)
    for (const std::string face : {"Times New Roman", ""})
      for (int size = 5; size <= 45; size += 10)
        for (bool bold : {false, true})
          for (const std::string& text : texts) {
            g.SetTextFont(face);
            g.SetTextSize(size);
            g.SetBold(bold);
            const QFont f = ToolkitFont(face, size, bold);
            EXPECT_EQ(g.StringWidth(text), QFontMetricsF(f).horizontalAdvance(QString::fromStdString(text)))
                << round << " '" << face << "' " << size << " " << bold << " '" << text << "'";
          }
}

// A text drawn on the screen or into a picture looks exactly as the
// toolkit draws it from its characters, at every size, in the board
// typeface and the system font, plain, bold, italic and underlined, at
// whole and fractional places, each drawn twice (the second time from the
// shaped text kept by the first).
TEST(Graphics, DrawnTextIsThePaintersOwnText) {
  struct Face {
    std::string font;
    bool bold, italic, underline;
  } faces[] = {{"Times New Roman", false, false, false}, {"Times New Roman", true, false, false},
               {"", false, false, false}, {"", false, true, false}, {"DejaVu Sans", true, true, false},
               {"", false, false, true}};
  const std::string texts[] = {"5", "123", "Solve puzzle", "00:00:03", "AVAWAY ffi", "a\tb",
                               "Pencil \xe2\x86\x92 \xe6\xb1\x89"};
  const double places[][2] = {{2, 40}, {3.5, 41.25}};
  constexpr int W = 150, H = 64;
  int compared = 0;
  for (const Face& face : faces)
    for (int size = 4; size <= 40; size += 4)
      for (const std::string& text : texts)
        for (const auto& place : places) {
          Picture pic(W, H);
          Graphics& g = pic.GetGraphics();
          g.SetForeColor(0xFFFFFF);
          g.FillRect(0, 0, W, H);
          g.SetTextFont(face.font);
          g.SetTextSize(size);
          g.SetBold(face.bold);
          g.SetItalic(face.italic);
          g.SetUnderline(face.underline);
          g.SetForeColor(0xCC2233);
          for (int pass = 0; pass < 2; ++pass) g.DrawString(text, place[0], place[1] + pass * 18);

          QImage direct(W, H, QImage::Format_ARGB32_Premultiplied);
          direct.fill(Qt::white);
          {
            QPainter p(&direct);
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setRenderHint(QPainter::TextAntialiasing, true);
            p.setFont(ToolkitFont(face.font, size, face.bold, face.italic, face.underline));
            p.setPen(QColor(0xCC, 0x22, 0x33));
            for (int pass = 0; pass < 2; ++pass)
              p.drawText(QPointF(place[0], place[1] + pass * 18), QString::fromUtf8(text.c_str()));
          }
          int differing = 0;
          for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) differing += pic.Pixel(x, y) != (direct.pixel(x, y) & 0xFFFFFFu);
          EXPECT_EQ(differing, 0) << "'" << face.font << "' size " << size << " bold " << face.bold << " italic "
                                  << face.italic << " underline " << face.underline << " '" << text << "' at "
                                  << place[0] << "," << place[1];
          ++compared;
        }
  EXPECT_EQ(compared, 6 * 10 * 7 * 2);
}

// The ruler gives exactly the context's own figures at every size, for the
// board typeface and the system font, plain, bold and italic; texts with
// spaces, kerning pairs, ligatures, a character the typeface lacks, and
// none at all.
TEST(Graphics, TextRulerMeasuresAsTheContextDoesAtEverySize) {
  struct Face {
    std::string font;
    bool bold, italic;
  } faces[] = {{"Times New Roman", false, false}, {"Times New Roman", true, false}, {"", false, false},
               {"", false, true}, {"DejaVu Sans", true, true}};
  const std::string texts[] = {"33", " 99 ", " 9999999999 ", "xx1,2,3,4,5,6,7,8,9xx", "AVAWAY To.", "ffi fl",
                               "Pencil \xe2\x86\x92 \xe2\x98\x83 \xe6\xb1\x89", ""};
  Picture pic(10, 10);
  Graphics& g = pic.GetGraphics();
  for (const Face& f : faces) {
    g.SetTextFont(f.font);
    g.SetBold(f.bold);
    g.SetItalic(f.italic);
    g.SetTextSize(13);
    TextRuler ruler(g);
    for (int size = 60; size >= 0; --size) {
      g.SetTextSize(size);
      const std::string where = f.font + (f.bold ? " bold" : "") + (f.italic ? " italic" : "") + " at " +
                                std::to_string(size);
      EXPECT_EQ(ruler.TextHeight(size), g.TextHeight()) << where;
      for (const std::string& t : texts) EXPECT_EQ(ruler.StringWidth(size, t), g.StringWidth(t)) << where << " '" << t << "'";
    }
  }
}

TEST(Printer, PrintDialogSeamGivesAPdfOrCancel) {
  std::string path = testenv::MakeTempDir("print") + "/out.pdf";
  seams::SetPrintDialogHandler([] { return std::nullopt; });
  EXPECT_EQ(OpenPrinterDialog(), nullptr);

  seams::SetPrintDialogHandler([path] { return std::optional<std::string>(path); });
  {
    auto printer = OpenPrinterDialog();
    ASSERT_NE(printer, nullptr);
    // An A4 sheet less half-inch margins on every side.
    EXPECT_EQ(printer->PageWidth(), 595 - 72);
    EXPECT_NEAR(printer->PageHeight(), 842 - 72, 1);
    Graphics& g = printer->GetGraphics();
    EXPECT_EQ(g.Width(), printer->PageWidth());
    DrawSample(g);
    g.NextPage();  // the same context goes on to the next page
    g.DrawString("page two", 72, 72);
    EXPECT_TRUE(printer->Finish());
  }
  // A printer that cannot write its file says so when it finishes, and
  // says why; printing itself was available.
  seams::SetPrintDialogHandler([path] { return std::optional<std::string>(path + ".missing/x/out.pdf"); });
  {
    auto printer = OpenPrinterDialog();
    ASSERT_NE(printer, nullptr);
    printer->GetGraphics().DrawString("lost", 72, 72);
    EXPECT_FALSE(printer->Finish());
    EXPECT_FALSE(printer->Unavailable());
    EXPECT_NE(printer->Failure(), "");
  }
  seams::SetPrintDialogHandler(nullptr);
  std::string pdf = ReadFile(path);
  ASSERT_GT(pdf.size(), 100u);
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  std::regex page("/Type\\s*/Page[^s]");
  EXPECT_EQ(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()), 2);
}

namespace {
// What the system's loader says of a file it cannot load, without the
// file's name it starts with; empty when it loads it.
std::string LoaderSays(const std::string& file) {
  void* handle = ::dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (handle) {
    ::dlclose(handle);
    return {};
  }
  std::string words = ::dlerror();
  if (words.rfind(file + ": ", 0) == 0) words.erase(0, file.size() + 2);
  return words;
}
}  // namespace

namespace {
// A print to the PDF file `out` through the module in the folders set now:
// printing is available, the job finishes and the file is a PDF.
void ExpectPrintsAPdf(const std::string& out, const std::string& text) {
  auto printer = OpenPdfPrinter(out);
  EXPECT_FALSE(printer->Unavailable()) << printer->Failure();
  printer->GetGraphics().DrawString(text, 72, 72);
  EXPECT_TRUE(printer->Finish()) << printer->Failure();
  EXPECT_EQ(ReadFile(out).substr(0, 5), "%PDF-");
}
}  // namespace

// The print system may turn a job down only as it is handed over, once the
// painter has ended and every page is drawn. Such a job is reported as
// failed, with the reason for the user, and not as printed; up to the
// hand-over nothing has gone wrong, and printing itself was available.
TEST(Printer, AJobTheSystemTurnsDownAtTheHandOverFailsWithItsReason) {
  const std::string out = testenv::MakeTempDir("refused-print");
  seams::SetPrintModuleFolders({VELMOR_REFUSING_PRINT_DIR});
  seams::SetPrintDialogHandler([out] { return std::optional<std::string>(out + "/dialog.pdf"); });
  for (bool dialog : {false, true}) {
    SCOPED_TRACE(dialog ? "through the print dialog" : "to a PDF file");
    std::unique_ptr<Printer> printer = dialog ? OpenPrinterDialog() : OpenPdfPrinter(out + "/out.pdf");
    ASSERT_NE(printer, nullptr);
    EXPECT_FALSE(printer->Unavailable()) << printer->Failure();
    DrawSample(printer->GetGraphics());
    printer->NextPage();
    printer->GetGraphics().DrawString("page two", 72, 72);
    EXPECT_EQ(printer->Failure(), "");
    EXPECT_FALSE(printer->Finish()) << "a refused job was reported as printed";
    EXPECT_FALSE(printer->Unavailable());
    EXPECT_EQ(printer->Failure(), "The print system did not accept the job.");
  }
  seams::SetPrintDialogHandler(nullptr);
  seams::SetPrintModuleFolders({});
}

// The printer lives in a module loaded at the first print. When it cannot be
// loaded every job fails cleanly: nothing is drawn, nothing written, the job
// says it failed because printing is not available, with a reason for the
// user that names the folder looked in, and the standard error says why,
// naming the module's file by its full path.
// The module may be missing, or something other than a file may bear its
// name (a pipe, which nothing may open: that would wait for a writer for
// ever; a folder); then, as for a module of another version, the module is
// missing. A damaged file in its place is not missing, and the reason is the
// loader's own.
TEST(Printer, WithoutItsModuleAJobFailsAndWritesNothing) {
  const std::string empty = testenv::MakeTempDir("no-module");
  const std::string damaged = testenv::MakeTempDir("bad-module");
  { std::ofstream(damaged + "/libvelmor_print.so") << "not a library"; }
  const std::string pipe = testenv::MakeTempDir("pipe-module");
  testenv::WatchedFifo fifo(pipe + "/libvelmor_print.so");
  ASSERT_TRUE(fifo.Made());
  const std::string folder = testenv::MakeTempDir("folder-module");
  std::filesystem::create_directory(folder + "/libvelmor_print.so");
  const std::string otherVersion = VELMOR_OTHER_VERSION_PRINT_DIR;
  const std::string out = testenv::MakeTempDir("print-out") + "/out.pdf";
  const std::string loader = LoaderSays(damaged + "/libvelmor_print.so");
  ASSERT_NE(loader, "");
  struct Row {
    std::string folder;
    std::string reason;
    bool missing;
  };
  const Row rows[] = {
      {empty, "The printer module libvelmor_print.so is not in the folder " + empty + ".", true},
      {damaged,
       "The file libvelmor_print.so in the folder " + damaged + " could not be loaded as the printer module: " +
           loader + ".",
       false},
      {pipe, "The printer module libvelmor_print.so is not in the folder " + pipe + ": what has its name there is a pipe.",
       true},
      {folder,
       "The printer module libvelmor_print.so is not in the folder " + folder + ": what has its name there is a folder.",
       true},
      {otherVersion,
       "The printer module libvelmor_print.so in the folder " + otherVersion + " is of another version than this program.",
       true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.folder);
    seams::SetPrintModuleFolders({row.folder});
    for (bool dialog : {false, true}) {
      CapturedMessages messages;
      std::unique_ptr<Printer> printer = dialog ? OpenPrinterDialog() : OpenPdfPrinter(out);
      ASSERT_NE(printer, nullptr) << "a job that cannot print is a failure, not a cancel";
      EXPECT_TRUE(printer->Unavailable());
      EXPECT_EQ(printer->ModuleMissing(), row.missing);
      EXPECT_EQ(printer->Failure(), row.reason);
      EXPECT_EQ(printer->PageWidth(), 0);
      EXPECT_EQ(printer->PageHeight(), 0);
      printer->GetGraphics().DrawString("lost", 72, 72);
      printer->NextPage();
      EXPECT_FALSE(printer->Finish());
      EXPECT_EQ(printer->Failure(), row.reason);
      EXPECT_NE(messages.Text().find("Printing is not available"), std::string::npos) << messages.Text();
      EXPECT_NE(messages.Text().find(row.folder + "/libvelmor_print.so"), std::string::npos) << messages.Text();
    }
  }
  seams::SetPrintModuleFolders({});
  fifo.Stop();
  EXPECT_EQ(fifo.Readers(), 0) << "the pipe in the module's place was opened";
  EXPECT_FALSE(std::ifstream(out).good());
  // With the module found again, printing works.
  auto printer = OpenPdfPrinter(out);
  EXPECT_FALSE(printer->Unavailable());
  EXPECT_FALSE(printer->ModuleMissing());
  printer->GetGraphics().DrawString("found", 72, 72);
  EXPECT_TRUE(printer->Finish());
  EXPECT_EQ(printer->Failure(), "");
  EXPECT_EQ(ReadFile(out).substr(0, 5), "%PDF-");
}

// A module installed as a link to the library file, as libraries often are,
// is the module: the link is followed, also through a second link, and
// printing works through it.
TEST(Printer, AModuleThatIsALinkToTheFileIsLoaded) {
  namespace fs = std::filesystem;
  const fs::path real = fs::path(QCoreApplication::applicationDirPath().toStdString()) / "libvelmor_print.so";
  const fs::path store = testenv::MakeTempDir("module-store");
  fs::copy_file(real, store / "libvelmor_print.so.1");
  fs::create_symlink("libvelmor_print.so.1", store / "libvelmor_print.so.1.link");
  struct Row {
    const char* what;
    fs::path target;
  };
  for (const Row& row : {Row{"a link to the file", store / "libvelmor_print.so.1"},
                         Row{"a link to a link to the file", store / "libvelmor_print.so.1.link"}}) {
    SCOPED_TRACE(row.what);
    const fs::path folder = testenv::MakeTempDir("module-link");
    fs::create_symlink(row.target, folder / "libvelmor_print.so");
    const std::string out = testenv::MakeTempDir("module-link-out") + "/out.pdf";
    seams::SetPrintModuleFolders({folder.string()});
    ExpectPrintsAPdf(out, "through a link");
  }
  seams::SetPrintModuleFolders({});
}

// When the system will not let the module's place be looked at for another
// reason than a missing file (a link that loops, a folder this user may not
// search), the module is not said to be missing: the reason is the system's
// own, without the advice to keep the module beside the program; the
// standard error gives it after the module's full path. A folder's
// rights bind an ordinary user only: run by root, the test runs as one.
TEST(Printer, AModuleThatCannotBeLookedAtGivesTheSystemsReason) {
  if (testenv::RanAsOrdinaryUser()) return;
  namespace fs = std::filesystem;
  const std::string loop = testenv::MakeTempDir("module-loop");
  fs::create_symlink("libvelmor_print.so", loop + "/libvelmor_print.so");
  const std::string locked = testenv::MakeTempDir("module-locked");
  { std::ofstream(locked + "/libvelmor_print.so") << "a file nobody may reach"; }
  ::chmod(locked.c_str(), 0600);
  struct stat st {};
  if (::stat((locked + "/libvelmor_print.so").c_str(), &st) == 0) {
    ::chmod(locked.c_str(), 0700);
    GTEST_SKIP() << "the folder's rights refuse nothing to this user";
  }
  struct Row {
    std::string folder;
    int error;
  };
  const std::string out = testenv::MakeTempDir("module-refused-out") + "/out.pdf";
  for (const Row& row : {Row{loop, ELOOP}, Row{locked, EACCES}}) {
    SCOPED_TRACE(std::strerror(row.error));
    seams::SetPrintModuleFolders({row.folder});
    CapturedMessages messages;
    auto printer = OpenPdfPrinter(out);
    EXPECT_TRUE(printer->Unavailable());
    EXPECT_FALSE(printer->ModuleMissing());
    EXPECT_EQ(printer->Failure(), "The file libvelmor_print.so in the folder " + row.folder +
                                      " could not be loaded as the printer module: " + std::strerror(row.error) + ".");
    EXPECT_FALSE(printer->Finish());
    EXPECT_NE(messages.Text().find(row.folder + "/libvelmor_print.so: " + std::strerror(row.error)), std::string::npos)
        << messages.Text();
  }
  ::chmod(locked.c_str(), 0700);
  seams::SetPrintModuleFolders({});
  EXPECT_FALSE(std::ifstream(out).good());
}

// A module that was missing, or refused for its version, is looked for again
// at the next print: once the right module is in its place, that print
// works. Between the prints the folders stay as they are, so that the
// program's own keeping of the module decides. A refused module must have
// been let go, or the system would hand it back for the same file name.
TEST(Printer, AModuleMissingOrRefusedIsLookedForAgainAtTheNextPrint) {
  namespace fs = std::filesystem;
  const fs::path real = fs::path(QCoreApplication::applicationDirPath().toStdString()) / "libvelmor_print.so";
  const fs::path other = fs::path(VELMOR_OTHER_VERSION_PRINT_DIR) / "libvelmor_print.so";
  for (const fs::path& first : {fs::path(), other}) {
    SCOPED_TRACE(first.empty() ? std::string("missing") : "of another version");
    const fs::path folder = testenv::MakeTempDir("module-later");
    const fs::path module = folder / "libvelmor_print.so";
    // Copies, not links: the file in place is replaced by another file.
    if (!first.empty()) fs::copy_file(first, module);
    const std::string out = testenv::MakeTempDir("module-later-out") + "/out.pdf";
    seams::SetPrintModuleFolders({folder.string()});
    {
      CapturedMessages quiet;
      auto printer = OpenPdfPrinter(out);
      EXPECT_TRUE(printer->Unavailable());
      EXPECT_FALSE(printer->Finish());
    }
    fs::remove(module);
    fs::copy_file(real, module);
    ExpectPrintsAPdf(out, "found");
  }
  seams::SetPrintModuleFolders({});
}

// A program looks for the printer module in its own folder and nowhere else.
// This test program, moved out of the folder it was built in, runs its PDF
// test there: it fails while the module stays behind in the build folder,
// and passes once the module is beside it again.
TEST(Printer, AMovedProgramLoadsTheModuleFromItsOwnFolderOnly) {
  namespace fs = std::filesystem;
  const fs::path built = QCoreApplication::applicationFilePath().toStdString();
  const fs::path moved = testenv::MakeTempDir("moved");
  PlaceFile(built, moved / built.filename());
  struct Run {
    int exitCode;
    std::string output;
  };
  auto run = [&] {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setWorkingDirectory(QString::fromStdString(moved.string()));
    p.start(QString::fromStdString((moved / built.filename()).string()),
            {"--gtest_filter=Printer.PrintDialogSeamGivesAPdfOrCancel"});
    p.waitForFinished(-1);
    return Run{p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAll().toStdString()};
  };
  const Run alone = run();
  EXPECT_NE(alone.exitCode, 0) << "the module of the build folder was used:\n" << alone.output;
  EXPECT_NE(alone.output.find("Printing is not available"), std::string::npos) << alone.output;

  PlaceFile(built.parent_path() / "libvelmor_print.so", moved / "libvelmor_print.so");
  const Run beside = run();
  EXPECT_EQ(beside.exitCode, 0) << beside.output;
}

TEST(Dialogs, OpenAndSaveSeamsAnswerForTheUser) {
  std::string proposed;
  seams::SetSaveDialogHandler([&](const std::string& name) {
    proposed = name;
    return FolderItem("/tmp/x/" + name);
  });
  EXPECT_EQ(GetSaveFolderItem("Sudoku_Easy_3.dat").Path(), "/tmp/x/Sudoku_Easy_3.dat");
  EXPECT_EQ(proposed, "Sudoku_Easy_3.dat");
  seams::SetSaveDialogHandler([](const std::string&) { return FolderItem(); });
  EXPECT_FALSE(GetSaveFolderItem("a.dat").IsValid());
  seams::SetOpenDialogHandler([] { return FolderItem("/tmp/in.dat"); });
  EXPECT_EQ(GetOpenFolderItem().Path(), "/tmp/in.dat");
  seams::SetOpenDialogHandler([] { return FolderItem(); });
  EXPECT_FALSE(GetOpenFolderItem().IsValid());
  seams::SetOpenDialogHandler(nullptr);
  seams::SetSaveDialogHandler(nullptr);
}

TEST(Controls, RadioButtonsExcludeEachOtherWithinTheirContainerOnly) {
  Window w;
  auto* groupA = w.Create<Rectangle>("A");
  auto* groupB = w.Create<Rectangle>("B");
  std::vector<RadioButton*> a, b;
  std::vector<int> actions;
  for (int i = 0; i < 3; ++i) {
    a.push_back(w.Create<RadioButton>("ra", std::to_string(i), i));
    a.back()->SetContainer(groupA);
    a.back()->Action = [&actions, i] { actions.push_back(i); };
    b.push_back(w.Create<RadioButton>("rb", std::to_string(i), i));
    b.back()->SetContainer(groupB);
  }
  b[2]->SetValue(true);
  a[0]->Push();
  a[1]->Push();
  EXPECT_EQ(actions, (std::vector<int>{0, 1}));
  EXPECT_FALSE(a[0]->Value());
  EXPECT_TRUE(a[1]->Value());
  EXPECT_TRUE(b[2]->Value()) << "another container keeps its choice";
  // Choosing from code raises no event.
  a[2]->SetValue(true);
  EXPECT_EQ(actions.size(), 2u);
  EXPECT_FALSE(a[1]->Value());
  // A disabled button does not take a click.
  a[0]->SetEnabled(false);
  a[0]->Push();
  EXPECT_FALSE(a[0]->Value());
  EXPECT_EQ(actions.size(), 2u);
}

TEST(Controls, ButtonsRaiseTheirActionOnlyWhenEnabled) {
  Window w;
  int pushes = 0, bevels = 0, checks = 0;
  auto* push = w.Create<PushButton>("p", "Go");
  push->Action = [&] { ++pushes; };
  auto* bevel = w.Create<BevelButton>("b", "Pause");
  bevel->Action = [&] { ++bevels; };
  auto* check = w.Create<CheckBox>("c", "Print solutions to puzzle");
  check->Action = [&] { ++checks; };
  push->Push();
  bevel->Push();
  check->Push();
  EXPECT_EQ(pushes, 1);
  EXPECT_EQ(bevels, 1);
  EXPECT_TRUE(check->Value());
  EXPECT_EQ(checks, 1);
  check->SetValue(true);  // no change, no event
  EXPECT_EQ(checks, 1);
  check->SetValue(false);
  EXPECT_EQ(checks, 2);
  EXPECT_FALSE(bevel->Value()) << "a click does not press a bevel button";
  bevel->SetValue(true);
  EXPECT_TRUE(bevel->Value());
  for (Control* c : std::vector<Control*>{push, bevel, check}) c->SetEnabled(false);
  push->Push();
  bevel->Push();
  check->Push();
  EXPECT_EQ(pushes, 1);
  EXPECT_EQ(bevels, 1);
  EXPECT_EQ(checks, 2);
}

TEST(Controls, KeysReachTheKeyHandlerBeforeTheField) {
  Window w;
  auto* field = w.Create<EditField>("key");
  std::vector<std::string> seen;
  int changes = 0;
  field->KeyDown = [&](const std::string& k) {
    seen.push_back(k);
    return k == "x" || k == EditField::kTab || k == EditField::kLeft;  // these are consumed
  };
  field->TextChange = [&] { ++changes; };
  struct Step {
    std::string key;
    std::string text;
  };
  const Step steps[] = {
      {"1", "1"}, {"x", "1"}, {"2", "12"}, {EditField::kTab, "12"}, {EditField::kLeft, "12"},
      {EditField::kBackspace, "1"}, {EditField::kUp, "1"}, {EditField::kReturn, "1"},
  };
  for (const Step& s : steps) {
    field->SimulateKey(s.key);
    EXPECT_EQ(field->Text(), s.text) << "after key " << static_cast<int>(s.key[0]);
  }
  ASSERT_EQ(seen.size(), std::size(steps));
  for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], steps[i].key);
  EXPECT_EQ(changes, 3);

  field->SetLimitText(2);
  field->SetText("");
  for (const char* k : {"4", "5", "6"}) field->SimulateKey(k);
  EXPECT_EQ(field->Text(), "45");
  field->SetText("789");  // the program may set more than the user may type
  EXPECT_EQ(field->Text(), "78");
}

TEST(Controls, PagePanelRaisesChangeOnlyWhenThePageChanges) {
  Window w;
  auto* pages = w.Create<PagePanel>("Pages", 3);
  auto* onTwo = w.Create<Canvas>("c");
  onTwo->SetPage(pages, 2);
  int changes = 0;
  pages->Change = [&] { ++changes; };
  EXPECT_FALSE(onTwo->IsShown());
  pages->SetValue(2);
  pages->SetValue(2);
  pages->SetValue(7);  // no such page
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(onTwo->IsShown());
  pages->SetVisible(false);
  EXPECT_FALSE(onTwo->IsShown());
}

TEST(Controls, TimerModesAndTicks) {
  Window w;
  auto* t = w.Create<Timer>("t");
  int ticks = 0;
  t->Action = [&] { ++ticks; };
  EXPECT_TRUE(t->Running());
  t->SetMode(Timer::kModeOff);
  EXPECT_FALSE(t->Running());
  t->SetMode(Timer::kModeSingle);
  t->SetPeriod(200);
  EXPECT_TRUE(t->Running());
  t->Fire();
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(t->Mode(), Timer::kModeOff) << "a single tick turns the timer off";
  t->SetMode(Timer::kModeMultiple);
  t->SetEnabled(false);
  EXPECT_FALSE(t->Running());
}

TEST(Windows, ControlsOpenBeforeTheWindowAndModalShowReturnsOnClose) {
  struct Dialog : Window {
    std::vector<std::string>* log;
    explicit Dialog(std::vector<std::string>* l) : log(l) {
      auto* c = Create<Canvas>("first");
      c->Open = [this] { log->push_back("control"); };
      auto* closer = Create<Timer>("closer");
      closer->SetMode(Timer::kModeSingle);
      closer->SetPeriod(10);
      closer->Action = [this] { Close(); };
    }
    void Event_Open() override { log->push_back("window"); }
    void Event_Close() override { log->push_back("close"); }
  };
  Window parent;
  std::vector<std::string> log;
  Dialog d(&log);
  d.ShowModalWithin(parent);
  EXPECT_EQ(log, (std::vector<std::string>{"control", "window", "close"}));
  EXPECT_FALSE(d.IsVisible());

  // A test can drive a modal window through the hook without any loop.
  std::vector<std::string> log2;
  Dialog d2(&log2);
  auto* ok = d2.Create<PushButton>("ok", "O.K.");
  ok->Action = [&d2] { d2.Close(); };
  seams::SetModalHook([](Window& shown) { shown.FindAs<PushButton>("ok")->Push(); });
  d2.ShowModalWithin(parent);
  seams::SetModalHook(nullptr);
  EXPECT_EQ(log2, (std::vector<std::string>{"control", "window", "close"}));
}

// Some window managers offer a minimise button on a sheet even though it
// asks for none, and minimise its parent with it: both come back at once.
TEST(Windows, AMinimisedSheetComesBackWithItsParent) {
  struct Sheet : Window {
    bool minimised = false, sheetBack = false, parentBack = false;
    QWidget* parentFrame = nullptr;
    // Looks every round of the dialog's loop until both are back (or the
    // loop has gone round often enough to show they never come).
    Sheet() {
      auto* look = Create<Timer>("look");
      look->SetMode(Timer::kModeMultiple);
      look->SetPeriod(1);
      look->Action = [this, look] {
        sheetBack = !Widget()->isMinimized() && Widget()->isVisible();
        parentBack = !parentFrame->isMinimized();
        if ((sheetBack && parentBack) || ++rounds >= 2000) {
          look->SetMode(Timer::kModeOff);
          Close();
        }
      };
    }
    int rounds = 0;
  };
  Window parent;
  parent.Open();
  Sheet d;
  d.parentFrame = parent.Widget();
  seams::SetModalHook([&](Window& shown) {
    parent.Widget()->setWindowState(Qt::WindowMinimized);
    shown.Widget()->setWindowState(Qt::WindowMinimized);
    d.minimised = shown.Widget()->isMinimized();
  });
  d.ShowModalWithin(parent);
  seams::SetModalHook(nullptr);
  EXPECT_TRUE(d.minimised);
  EXPECT_TRUE(d.sheetBack);
  EXPECT_TRUE(d.parentBack);
}

TEST(Windows, SizesTheProgramSetsRaiseNoResizeEventAndKeepTheLimits) {
  struct W : Window {
    int resized = 0;
    void Event_Resized() override { ++resized; }
  } w;
  w.SetMinSize(700, 560);
  w.SetMaxSize(2000, 2000);
  w.SetWidth(715);
  w.SetHeight(560);
  w.Open();
  w.SetWidth(800);
  w.SetHeight(100);
  EXPECT_EQ(w.Width(), 800);
  EXPECT_EQ(w.Height(), 560);
  w.SetWidth(5000);
  EXPECT_EQ(w.Width(), 2000);
  EXPECT_EQ(w.resized, 0);
  // Positions are the content area's, whatever frame the system adds.
  w.SetLeft(40);
  w.SetTop(60);
  EXPECT_EQ(w.Left(), 40);
  EXPECT_EQ(w.Top(), 60);
  w.Hide();
}

TEST(Screen, AvailableAreaCanBeReplaced) {
  ScreenArea real = ScreenAvailable();
  EXPECT_GT(real.width, 0);
  seams::SetScreenAvailable({64, 22, 1024, 746});
  ScreenArea a = ScreenAvailable();
  EXPECT_EQ(a.left, 64);
  EXPECT_EQ(a.top, 22);
  EXPECT_EQ(a.width, 1024);
  EXPECT_EQ(a.height, 746);
  seams::SetScreenAvailable({});
  EXPECT_EQ(ScreenAvailable().width, real.width);
}

// An exception that leaves a handler reaches the unhandled-exception
// handling, and the event loop goes on.
TEST(Application, UnhandledExceptionIsReportedAndTheLoopGoesOn) {
  std::vector<std::string> reported;
  seams::SetUnhandledExceptionHandler([&](const std::string& what) { reported.push_back(what); });
  Window w;
  auto* thrower = w.Create<Timer>("thrower");
  thrower->SetMode(Timer::kModeSingle);
  thrower->SetPeriod(5);
  thrower->Action = [] { throw std::runtime_error("board index out of bounds"); };
  // The loop runs on to the report and past it, to its own end.
  EXPECT_EQ(testenv::RunLoopUntil(w, [&] { return !reported.empty(); }), testenv::kLoopDone);
  seams::SetUnhandledExceptionHandler(nullptr);
  EXPECT_EQ(reported, (std::vector<std::string>{"board index out of bounds"}));
}

// Without a replacement, the handling shows a message with the error and the
// program runs on to its own end.
TEST(Application, UnhandledExceptionShowsAMessageByDefault) {
  std::vector<MessageDialogView> shown;
  seams::SetMessageDialogHandler([&](const MessageDialogView& v) {
    shown.push_back(v);
    return v.buttons.front();
  });
  Window w;
  auto* thrower = w.Create<Timer>("thrower");
  thrower->SetMode(Timer::kModeMultiple);
  thrower->SetPeriod(5);
  int throws = 0;
  // The timer itself ends the run once it has ticked on past the errors, so
  // a loaded machine that delays the ticks cannot cut the run short.
  thrower->Action = [&] {
    if (++throws <= 2) throw std::out_of_range("index 10 outside 0..9");
    if (throws == 4) Application::Quit(0);
  };
  EXPECT_EQ(Application::Instance()->Run(), 0);
  seams::SetMessageDialogHandler(nullptr);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].message, "An unexpected error occurred.");
  EXPECT_EQ(shown[0].explanation, "index 10 outside 0..9");
  EXPECT_GT(throws, 2) << "the timer went on ticking after the errors";
}

// Every separator of a menu is drawn as a line of its own, the one the menu
// opens with too (the toolkit leaves out a leading one unless told not to,
// and the style would draw it on the menu's frame).
TEST(Menus, EverySeparatorIsALineOfItsOwnALeadingOneToo) {
  MenuBar bar;
  Window w;
  MenuItem* file = bar.Append("FileMenu", "File");
  file->Append("sep", "-");
  file->Append("mnSolve", "Solve");
  file->Append("sep0", "-");
  file->Append("mnSave", "Save");
  w.SetMenuBar(&bar);
  QMenu* menu = file->qmenu();
  ASSERT_NE(menu, nullptr);
  const QList<QAction*> actions = menu->actions();
  ASSERT_EQ(actions.size(), 4);
  EXPECT_TRUE(actions[0]->isSeparator());
  EXPECT_TRUE(actions[2]->isSeparator());
  // Down the middle of the menu: the frame, then the leading separator's
  // line with the background between them; the line between the items.
  EXPECT_EQ(testenv::MenuLinesBetween(*menu, 0, menu->actionGeometry(actions[1]).top()), 2);
  EXPECT_EQ(testenv::MenuLinesBetween(*menu, menu->actionGeometry(actions[1]).bottom() + 1,
                                      menu->actionGeometry(actions[3]).top()),
            1);
  w.SetMenuBar(nullptr);
}

TEST(Menus, ItemsAreFoundByNameAndEnabledBeforeEachChoice) {
  MenuBar bar;
  struct W : Window {
    bool allowSave = false;
    int enablings = 0;
    void Event_EnableMenuItems() override {
      ++enablings;
      GetMenuBar()->Find("mnSave")->SetEnabled(allowSave);
    }
  } w;
  MenuItem* file = bar.Append("FileMenu", "File");
  int saved = 0, solved = 0;
  file->Append("mnSolve", "Solve", "Cmd+K")->Action = [&] { return ++solved > 0; };
  file->Append("sep", "-");
  file->Append("mnSave", "Save", "Cmd+Shift+S")->Action = [&] { return ++saved > 0; };
  w.SetMenuBar(&bar);
  EXPECT_EQ(bar.Find("mnSave")->Shortcut(), "Cmd+Shift+S");
  EXPECT_TRUE(bar.Find("sep")->IsSeparator());
  EXPECT_EQ(bar.Find("nothing"), nullptr);

  EXPECT_TRUE(w.ChooseMenuItem("mnSolve"));
  EXPECT_FALSE(w.ChooseMenuItem("mnSave"));
  EXPECT_EQ(saved, 0);
  w.allowSave = true;
  EXPECT_TRUE(w.ChooseMenuItem("mnSave"));
  EXPECT_EQ(saved, 1);
  EXPECT_EQ(solved, 1);
  EXPECT_EQ(w.enablings, 3);
  // An item that is not auto-enabled keeps the state the program gave it.
  bar.Find("mnSolve")->SetAutoEnable(false);
  bar.Find("mnSolve")->SetEnabled(false);
  EXPECT_FALSE(w.ChooseMenuItem("mnSolve"));
  w.SetMenuBar(nullptr);
}
