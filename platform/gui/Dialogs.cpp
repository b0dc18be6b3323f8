#include "platform/gui/Dialogs.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "platform/gui/GraphicsImpl.h"
#include "platform/gui/Window.h"

namespace platform {

namespace {
seams::MessageDialogHandler g_messageHandler;
std::function<FolderItem()> g_openHandler;
std::function<FolderItem(const std::string&)> g_saveHandler;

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

FolderItem GetOpenFolderItem(const std::string& filter) {
  if (g_openHandler) return g_openHandler();
  QString path = QFileDialog::getOpenFileName(nullptr, QString(), QString(), ToQ(filter));
  if (path.isEmpty()) return FolderItem();
  return FolderItem(QFile::encodeName(path).toStdString());
}

FolderItem GetSaveFolderItem(const std::string& proposedName, const std::string& filter) {
  if (g_saveHandler) return g_saveHandler(proposedName);
  QString start = QDir(QDir::homePath()).filePath(ToQ(proposedName));
  QString path = QFileDialog::getSaveFileName(nullptr, QString(), start, ToQ(filter));
  if (path.isEmpty()) return FolderItem();
  return FolderItem(QFile::encodeName(path).toStdString());
}

namespace seams {
void SetMessageDialogHandler(MessageDialogHandler h) { g_messageHandler = std::move(h); }
void SetOpenDialogHandler(std::function<FolderItem()> h) { g_openHandler = std::move(h); }
void SetSaveDialogHandler(std::function<FolderItem(const std::string&)> h) { g_saveHandler = std::move(h); }
}  // namespace seams

}  // namespace platform
