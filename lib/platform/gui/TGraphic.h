#pragma once

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

// A picture that a canvas can draw: a bitmap or another image format.
class TGraphic : public QObject {
    Q_OBJECT
public:
    explicit TGraphic(QObject* parent = nullptr) : QObject(parent) {}

    virtual bool Empty() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value);

    // The picture as a canvas draws it: transparent parts have alpha 0.
    virtual QImage ImageForDrawing() const = 0;

    // The class name written before the data in a form description ("TBitmap", "TPngImage").
    virtual QString FormClassName() const = 0;
    // The graphic's own part of form-description data.
    virtual QByteArray SaveToData() const = 0;
    // Throws Exception when the data is no picture of this kind.
    virtual void LoadFromData(const QByteArray& data) = 0;

    // Throw Exception "Cannot open file ..."/"Cannot create file ..." or for unreadable data.
    virtual void LoadFromFile(const QString& path) = 0;
    virtual void SaveToFile(const QString& path) const = 0;

    // A copy of the same kind.
    virtual std::unique_ptr<TGraphic> Clone() const = 0;

    std::function<void()> OnChange;

protected:
    void Changed();

private:
    bool transparent_ = false;
};
