#pragma once

#include "persistence/PersistenceComponents.h"
#include "persistence/PropSaveFile.h"
#include "persistence/PropSaveMain.h"
#include "platform/core/DateTime.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/FormReader.h"
#include "platform/gui/FormLoader.h"
#include "platform/gui/StandardControls.h"
#include "platform/gui/TForm.h"
#include "PropSaveFixture.h"

#include <QGuiApplication>
#include <QScreen>
#include <functional>
#include <ostream>
#include <memory>
#include <stdexcept>
#include <string>

// Readable failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QRect& rect, std::ostream* os) {
    *os << "QRect(" << rect.x() << ", " << rect.y() << ", " << rect.width() << ", " << rect.height() << ')';
}

// The component of that name and class that owner owns; a missing one fails the test.
template <class T>
T* Find(const TComponent& owner, const char* name) {
    auto* found = dynamic_cast<T*>(owner.FindComponent(QString::fromLatin1(name)));
    if (!found)
        throw std::runtime_error(std::string("no component ") + name);
    return found;
}

// Forms built from descriptions in a fresh folder, with pinned date texts ("2024-06-01") and a
// pinned clock (1 June 2024, 09:15). "$(SETTINGS)" in a description stands for the settings
// file of the test.
class PropSaveFormFixture : public PropSaveFixture {
protected:
    void SetUp() override {
        PropSaveFixture::SetUp();
        RegisterStandardControls();
        RegisterPersistenceComponents();
        savedSettings_ = FormatSettings();
        TFormatSettings settings = TFormatSettings::Invariant();
        settings.DateSeparator = u'-';
        settings.ShortDateFormat = QStringLiteral("yyyy/mm/dd");
        settings.LongTimeFormat = QStringLiteral("hh:nn:ss");
        SetFormatSettings(settings);
        SetClock([] { return EncodeDate(2024, 6, 1) + EncodeTime(9, 15, 0, 0); });
    }
    void TearDown() override {
        SetClock({});
        SetFormatSettings(savedSettings_);
        PropSaveFixture::TearDown();
    }

    QString SettingsPath() const { return Path(QStringLiteral("settings.ini")); }

    // Builds the form (named as in the description) into form, then runs its creation event.
    void Load(TForm& form, QString text) {
        text.replace(QStringLiteral("$(SETTINGS)"), SettingsPath());
        const FormObject description = ReadFormDescriptionText(text, QStringLiteral("test.dfm"));
        form.SetName(description.name);
        LoadFormDescription(&form, description, QStringLiteral("test.dfm"));
        if (form.OnCreate)
            form.OnCreate(&form);
    }

    // A new form; prepare runs before loading (to give the form handlers of its own).
    std::unique_ptr<TForm> Create(const QString& text, const std::function<void(TForm&)>& prepare = {}) {
        auto form = std::make_unique<TForm>(nullptr);
        if (prepare)
            prepare(*form);
        Load(*form, text);
        return form;
    }

    // The settings file as written, lines joined by LF.
    QString SettingsText() const { return QString::fromLatin1(ReadBytes(SettingsPath())).remove(u'\r'); }
    void WriteSettings(const QByteArray& text) const { WriteBytes(SettingsPath(), text); }

    static QRect DesktopRect() {
        QRect desktop;
        for (const QScreen* screen : QGuiApplication::screens())
            desktop = desktop.united(screen->geometry());
        return desktop;
    }

private:
    TFormatSettings savedSettings_;
};
