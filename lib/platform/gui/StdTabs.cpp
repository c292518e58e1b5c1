/*
 * Drives a QTabBar along the top of two container controls: one takes its tabs from a string list
 * and stores an index, the other takes them from its sheets and stores a pointer to the active
 * one. In both, ShowTabs empties and refills the bar after a change while the bar's signal is
 * muted or ignored, so these rebuilds do not reach OnChange. Sheets join and leave through
 * SetParent and their destructor, and have the bar rebuilt when their caption, position or tab
 * visibility changes.
 */
#include "platform/gui/StdTabs.h"

#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

namespace {

QTabBar* NewTabBar(QWidget* parent) {
    auto* bar = new QTabBar(parent);
    bar->setDrawBase(true);
    bar->setExpanding(false);
    return bar;
}

// The bar is placed by hand, so this has to run after its tabs change and after the control's
// width changes.
void PlaceTabBar(QTabBar* bar, int width) {
    bar->setGeometry(0, 0, width, bar->sizeHint().height());
}

}  // namespace

TTabControl::TTabControl(TComponent* owner)
    : TStdControl(owner), tabs_(new TStrings(this)), tabBar_(NewTabBar(this)) {
    RegisterNotifyEvent(QStringLiteral("OnChange"), OnChange);
    SetTabStop(true);
    // Focus given to the control goes to the bar, where the arrow keys switch tabs.
    setFocusProxy(tabBar_);
    tabs_->OnChange = [this] { ShowTabs(); };
    QObject::connect(tabBar_, &QTabBar::currentChanged, this, [this](int index) {
        if (index == tabIndex_)
            return;
        tabIndex_ = index;
        if (OnChange)
            OnChange(this);
    });
}

int TTabControl::TabIndex() const {
    return tabIndex_;
}

void TTabControl::SetTabIndex(int value) {
    tabIndex_ = value;
    // While loading, the index may arrive before the tabs it refers to, so it is only stored and
    // Loaded applies it.
    if (!ComponentState().testFlag(csLoading))
        ShowTabs();
}

void TTabControl::Loaded() {
    TStdControl::Loaded();
    ShowTabs();
}

void TTabControl::ShowTabs() {
    // Removing and adding tabs moves the bar's current tab; unblocked, those signals would
    // overwrite tabIndex_ and call OnChange.
    const QSignalBlocker blocker(tabBar_);
    while (tabBar_->count() > 0)
        tabBar_->removeTab(0);
    for (const QString& tab : tabs_->List().Lines())
        tabBar_->addTab(tab);
    // Index 5 with three tabs becomes 2; index 0 with no tabs becomes -1.
    if (tabIndex_ >= tabBar_->count())
        tabIndex_ = tabBar_->count() - 1;
    if (tabIndex_ < 0 && tabBar_->count() > 0 && ComponentState().testFlag(csLoading))
        tabIndex_ = 0;
    tabBar_->setCurrentIndex(tabIndex_);
    PlaceTabBar(tabBar_, Width());
    RequestAlignControls();
}

QRect TTabControl::AlignRect() const {
    return TStdControl::AlignRect().adjusted(0, tabBar_->sizeHint().height(), 0, 0);
}

void TTabControl::SizeChanged(QSize old) {
    PlaceTabBar(tabBar_, Width());
    TStdControl::SizeChanged(old);
}

TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner) {
    SetAlign(alClient);
}

TTabSheet::~TTabSheet() {
    // The page control holds a plain pointer to this sheet, which would dangle if it stayed in the
    // list.
    if (TPageControl* pages = PageControl())
        pages->RemovePage(this);
}

TPageControl* TTabSheet::PageControl() const {
    return dynamic_cast<TPageControl*>(Parent());
}

QObject* TTabSheet::PageControlObject() const {
    return PageControl();
}

void TTabSheet::SetParent(TWinControl* parent) {
    // The old page control is found through the parent, so leaving it comes before the parent
    // changes and joining the new one comes after. Setting the same parent again keeps the sheet's
    // position, because InsertPage skips a page it already has.
    if (TPageControl* old = PageControl(); old && old != parent)
        old->RemovePage(this);
    TWinControl::SetParent(parent);
    if (TPageControl* pages = PageControl())
        pages->InsertPage(this);
}

void TTabSheet::SetCaption(const QString& caption) {
    caption_ = caption;
    if (TPageControl* pages = PageControl())
        pages->ShowTabs();
}

int TTabSheet::PageIndex() const {
    const TPageControl* pages = PageControl();
    return pages ? int(pages->pages_.indexOf(this)) : -1;
}

void TTabSheet::SetPageIndex(int value) {
    if (TPageControl* pages = PageControl())
        pages->MovePage(this, value);
}

void TTabSheet::SetTabVisible(bool value) {
    tabVisible_ = value;
    if (TPageControl* pages = PageControl())
        pages->ShowTabs();
}

TPageControl::TPageControl(TComponent* owner) : TStdControl(owner), tabBar_(NewTabBar(this)) {
    RegisterNotifyEvent(QStringLiteral("OnChange"), OnChange);
    SetTabStop(true);
    QObject::connect(tabBar_, &QTabBar::currentChanged, this, [this](int index) {
        // Skips the changes ShowTabs causes while refilling the bar, and the -1 reported when no
        // tab is left.
        if (updating_ || index < 0)
            return;
        // The page comes from the tab's data, since hidden tabs make tab and page numbers differ:
        // with page 1 hidden, tab 1 belongs to page 2.
        SetActivePage(static_cast<TTabSheet*>(tabBar_->tabData(index).value<QObject*>()));
        if (OnChange)
            OnChange(this);
    });
}

void TPageControl::InsertPage(TTabSheet* page) {
    if (pages_.contains(page))
        return;
    pages_.append(page);
    if (!activePage_)
        activePage_ = page;
    ShowTabs();
}

void TPageControl::RemovePage(TTabSheet* page) {
    pages_.removeOne(page);
    // The first remaining page takes over, even if its tab is hidden.
    if (activePage_ == page)
        activePage_ = pages_.isEmpty() ? nullptr : pages_.first();
    if (!ComponentState().testFlag(csDestroying))
        ShowTabs();
}

void TPageControl::MovePage(TTabSheet* page, int index) {
    pages_.removeOne(page);
    // The limit is taken after the removal: with three pages, two remain, so 2 and 9 both put the
    // page last and -1 puts it first.
    pages_.insert(std::clamp(index, 0, int(pages_.size())), page);
    ShowTabs();
}

void TPageControl::SetActivePage(TTabSheet* page) {
    // A page of another control is ignored, whereas null is accepted and hides all the pages.
    if (page && page->PageControl() != this)
        return;
    activePage_ = page;
    ShowTabs();
}

QObject* TPageControl::ActivePageObject() const {
    return activePage_;
}

int TPageControl::ActivePageIndex() const {
    return activePage_ ? int(pages_.indexOf(activePage_)) : -1;
}

void TPageControl::SetActivePageIndex(int value) {
    SetActivePage(value >= 0 && value < PageCount() ? pages_[value] : nullptr);
}

void TPageControl::Loaded() {
    TStdControl::Loaded();
    ShowTabs();
}

// One tab per page whose tab is visible; each tab knows its page.
void TPageControl::ShowTabs() {
    updating_ = true;
    while (tabBar_->count() > 0)
        tabBar_->removeTab(0);
    for (TTabSheet* page : pages_) {
        // Comes before the tab check, so an active page with a hidden tab still shows.
        page->QWidget::setVisible(page == activePage_);
        if (!page->TabVisible())
            continue;
        const int tab = tabBar_->addTab(page->Caption());
        tabBar_->setTabData(tab, QVariant::fromValue<QObject*>(page));
        if (page == activePage_)
            tabBar_->setCurrentIndex(tab);
    }
    PlaceTabBar(tabBar_, Width());
    updating_ = false;
    RequestAlignControls();
}

int TPageControl::FrameWidth() const {
    return style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
}

QRect TPageControl::AlignRect() const {
    const int frame = FrameWidth();
    // With a bar 24 high and a frame of 2, a 200 by 100 area at the origin leaves 196 by 72 for
    // the children, starting at (2, 26).
    return TStdControl::AlignRect().adjusted(frame, tabBar_->sizeHint().height() + frame, -frame, -frame);
}

void TPageControl::paintEvent(QPaintEvent* event) {
    TStdControl::paintEvent(event);
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    const int tabsHeight = tabBar_->sizeHint().height();
    // The frame starts one frame width above the bar's lower edge, so the two overlap: with a bar
    // of 24 and a frame of 2, at 22.
    option.rect = rect().adjusted(0, tabsHeight - FrameWidth(), 0, 0);
    option.tabBarSize = tabBar_->sizeHint();
    option.lineWidth = FrameWidth();
    QStylePainter painter(this);
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, option);
}

void TPageControl::SizeChanged(QSize old) {
    PlaceTabBar(tabBar_, Width());
    TStdControl::SizeChanged(old);
}
