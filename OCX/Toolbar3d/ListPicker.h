#pragma once
// Two lists side by side with > and < between them: > moves the chosen item
// of the source list to the destination list, < moves it back.

#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

namespace kestova {

class ListPicker : public QWidget {
  Q_OBJECT
 public:
  explicit ListPicker(QWidget* parent = nullptr);

  void setSourceCaption(const QString& caption);
  void setDestinationCaption(const QString& caption);
  void setListFont(const QFont& font);

  QListWidget* sourceList() const { return lstSource_; }
  QListWidget* destinationList() const { return lstDestination_; }

  void cmdAdd_Click();
  void cmdRemove_Click();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QLabel* lblSource_;
  QLabel* lblDestination_;
  QListWidget* lstSource_;
  QListWidget* lstDestination_;
  QPushButton* cmdAdd_;
  QPushButton* cmdRemove_;
};

}  // namespace kestova
