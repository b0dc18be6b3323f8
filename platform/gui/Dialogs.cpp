#include "platform/gui/Dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include "platform/gui/GraphicsImpl.h"
#include "platform/gui/Window.h"

namespace platform {

namespace {
seams::MessageDialogHandler g_messageHandler;
std::function<FolderItem()> g_openHandler;
std::function<FolderItem(const std::string&)> g_saveHandler;
std::function<void(QFileDialog&)> g_fileDialogHook;

// Line breaks of the program's texts are carriage returns.
QString Lines(const std::string& s) {
  QString q = ToQ(s);
  q.replace("\r\n", "\n");
  q.replace('\r', '\n');
  return q;
}
}  // namespace

MessageDialog::Button MessageDialog::ShowModalWithin(Window* parent) {
  QMessageBox box(parent ? parent->Widget() : nullptr);
  box.setTextFormat(Qt::PlainText);
  switch (IconCode) {
    case kCaution: box.setIcon(QMessageBox::Warning); break;
    case kStop: box.setIcon(QMessageBox::Critical); break;
    default: box.setIcon(QMessageBox::Information); break;
  }
  box.setText(Lines(Message));
  box.setInformativeText(Lines(Explanation));
  QPushButton* action = box.addButton(ToQ(ActionCaption), QMessageBox::AcceptRole);
  QAbstractButton* cancel = nullptr;
  if (CancelVisible) {
    if (CancelCaption.empty())
      cancel = box.addButton(QMessageBox::Cancel);
    else
      cancel = box.addButton(ToQ(CancelCaption), QMessageBox::RejectRole);
  }
  QAbstractButton* alternate = nullptr;
  if (AlternateVisible) alternate = box.addButton(ToQ(AlternateCaption), QMessageBox::DestructiveRole);
  box.setDefaultButton(action);
  if (cancel) box.setEscapeButton(cancel);
  box.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);

  QAbstractButton* pressed = nullptr;
  if (g_messageHandler) {
    MessageDialogView view;
    view.message = FromQ(box.text());
    view.explanation = FromQ(box.informativeText());
    view.noteIcon = box.icon() == QMessageBox::Information;
    view.warningIcon = box.icon() == QMessageBox::Warning;
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(action), cancel, alternate})
      if (b) view.buttons.push_back(FromQ(b->text()));
    std::string choice = g_messageHandler(view);
    for (QAbstractButton* b : box.buttons())
      if (FromQ(b->text()) == choice) pressed = b;
  } else {
    box.exec();
    pressed = box.clickedButton();
  }
  if (pressed && pressed == cancel) return Button::Cancel;
  if (pressed && pressed == alternate) return Button::Alternate;
  return Button::Action;
}

namespace {
// The icon and the type the file dialog shows for each entry of a folder,
// taken from the kind of entry (drive, folder, file, link) and from its name,
// never from its content. The toolkit's own provider guesses the type of a
// file whose name does not tell it by reading the file, on the main thread,
// as the folder is listed or a typed name completed: a file that never ends
// (/proc/kmsg, run as root) or that blocks its reader would hold the program
// for ever. The icons are those the toolkit's provider shows from the style.
class KindIconProvider : public QFileIconProvider {
 public:
  using QFileIconProvider::icon;
  QIcon icon(const QFileInfo& info) const override {
    QStyle* style = QApplication::style();
    const QString path = info.absoluteFilePath();
    if (path.isEmpty() || info.isRoot()) return style->standardIcon(QStyle::SP_DriveHDIcon);
    if (info.isFile()) return style->standardIcon(info.isSymLink() ? QStyle::SP_FileLinkIcon : QStyle::SP_FileIcon);
    if (info.isDir()) {
      if (info.isSymLink()) return style->standardIcon(QStyle::SP_DirLinkIcon);
      return style->standardIcon(path == QDir::homePath() ? QStyle::SP_DirHomeIcon : QStyle::SP_DirIcon);
    }
    return QIcon();  // a pipe, a socket, a device
  }
  QString type(const QFileInfo& info) const override {
    if (info.isRoot()) return QCoreApplication::translate("QAbstractFileIconProvider", "Drive");
    if (info.isFile()) {
      // By the name only: no match of the content is tried.
      const QMimeType mime = mimeTypes_.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
      if (mime.isDefault()) return QCoreApplication::translate("QAbstractFileIconProvider", "File");
      return mime.comment().isEmpty() ? mime.name() : mime.comment();
    }
    if (info.isDir()) return QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms");
    if (info.isSymLink())
      return QCoreApplication::translate("QAbstractFileIconProvider", "Shortcut", "All other platforms");
    return QCoreApplication::translate("QAbstractFileIconProvider", "Unknown");
  }

 private:
  QMimeDatabase mimeTypes_;
};

// Runs the Load (save: the Save) dialog as the toolkit's static functions do
// (the same title, start folder, proposed name and filter, a question before
// a file is replaced), but always the toolkit's own dialog, which lists each
// entry by its kind and name only. `start` is a folder or a file's path, as
// the static functions take it. Gives back the chosen path, empty when
// cancelled.
QString RunFileDialog(bool save, const QString& start, const QString& filter) {
  KindIconProvider icons;  // outlives the dialog, which does not own it
  QFileDialog dialog(nullptr, QString(), start, filter);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setIconProvider(&icons);
  dialog.setSupportedSchemes({QStringLiteral("file")});
  if (save) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
  } else {
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  if (g_fileDialogHook) QTimer::singleShot(0, &dialog, [&dialog] { g_fileDialogHook(dialog); });
  if (dialog.exec() != QDialog::Accepted) return QString();
  return dialog.selectedFiles().value(0);
}
}  // namespace

FolderItem GetOpenFolderItem(const std::string& filter) {
  if (g_openHandler) return g_openHandler();
  QString path = RunFileDialog(false, QString(), ToQ(filter));
  if (path.isEmpty()) return FolderItem();
  return FolderItem(QFile::encodeName(path).toStdString());
}

FolderItem GetSaveFolderItem(const std::string& proposedName, const std::string& filter) {
  if (g_saveHandler) return g_saveHandler(proposedName);
  QString start = QDir(QDir::homePath()).filePath(ToQ(proposedName));
  QString path = RunFileDialog(true, start, ToQ(filter));
  if (path.isEmpty()) return FolderItem();
  return FolderItem(QFile::encodeName(path).toStdString());
}

namespace seams {
void SetMessageDialogHandler(MessageDialogHandler h) { g_messageHandler = std::move(h); }
void SetOpenDialogHandler(std::function<FolderItem()> h) { g_openHandler = std::move(h); }
void SetSaveDialogHandler(std::function<FolderItem(const std::string&)> h) { g_saveHandler = std::move(h); }
void SetFileDialogHook(std::function<void(QFileDialog&)> hook) { g_fileDialogHook = std::move(hook); }
}  // namespace seams

}  // namespace platform
