#pragma once

#include "platform/gui/StdControlBase.h"
#include "platform/gui/TStrings.h"

class QTabBar;

// A row of tabs along the top with room for child controls below it. OnChange fires when the
// user picks another tab.
class TTabControl : public TStdControl {
    Q_OBJECT
    Q_PROPERTY(QObject* Tabs READ TabsObject)
    Q_PROPERTY(int TabIndex READ TabIndex WRITE SetTabIndex)
public:
    explicit TTabControl(TComponent* owner);

    TStrings* Tabs() const { return tabs_; }
    QObject* TabsObject() const { return tabs_; }
    // -1: none.
    int TabIndex() const;
    void SetTabIndex(int value);

    void Loaded() override;

    TNotifyEvent OnChange;

protected:
    QTabBar* TabBar() const { return tabBar_; }
    // Below the tabs.
    QRect AlignRect() const override;
    void SizeChanged(QSize old) override;

private:
    void ShowTabs();

    TStrings* tabs_;
    QTabBar* tabBar_;
    int tabIndex_ = -1;  // as set, until the tabs exist
};

class TPageControl;

// One page of a page control; the form description creates it as a child of the page control.
class TTabSheet : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int PageIndex READ PageIndex WRITE SetPageIndex)
    Q_PROPERTY(bool TabVisible READ TabVisible WRITE SetTabVisible)
    Q_PROPERTY(QObject* PageControl READ PageControlObject)
public:
    explicit TTabSheet(TComponent* owner);
    ~TTabSheet() override;

    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    // The position among the pages of its page control; -1 without one.
    int PageIndex() const;
    void SetPageIndex(int value);
    bool TabVisible() const { return tabVisible_; }
    void SetTabVisible(bool value);
    TPageControl* PageControl() const;
    QObject* PageControlObject() const;

    void SetParent(TWinControl* parent) override;

private:
    QString caption_;
    bool tabVisible_ = true;
};

// A stack of tab sheets with a tab for each visible one; only the active page shows.
// OnChange fires when the user picks another page.
class TPageControl : public TStdControl {
    Q_OBJECT
    Q_PROPERTY(QObject* ActivePage READ ActivePageObject WRITE SetActivePageObject)
    Q_PROPERTY(int ActivePageIndex READ ActivePageIndex WRITE SetActivePageIndex)
public:
    explicit TPageControl(TComponent* owner);

    int PageCount() const { return int(pages_.size()); }
    TTabSheet* Pages(int index) const { return pages_[index]; }
    TTabSheet* ActivePage() const { return activePage_; }
    void SetActivePage(TTabSheet* page);
    QObject* ActivePageObject() const;
    void SetActivePageObject(QObject* page) { SetActivePage(qobject_cast<TTabSheet*>(page)); }
    // -1: none.
    int ActivePageIndex() const;
    void SetActivePageIndex(int value);

    void Loaded() override;

    TNotifyEvent OnChange;

protected:
    // Below the tabs and inside the frame of the pages.
    QRect AlignRect() const override;
    void SizeChanged(QSize old) override;
    // The frame that joins the pages to the tabs.
    void paintEvent(QPaintEvent* event) override;

private:
    friend class TTabSheet;
    int FrameWidth() const;
    void InsertPage(TTabSheet* page);
    void RemovePage(TTabSheet* page);
    void MovePage(TTabSheet* page, int index);
    void ShowTabs();

    QList<TTabSheet*> pages_;
    TTabSheet* activePage_ = nullptr;
    QTabBar* tabBar_;
    bool updating_ = false;
};
