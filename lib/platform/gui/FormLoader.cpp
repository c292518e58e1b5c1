/*
 * Turns a parsed form description into live components under a root. Load drives one pass: the
 * root's own properties first, then a depth-first walk in which CreateChildren creates or finds
 * each component, places it and sets its properties. ApplyProperty decides whether an entry is an
 * event handler, a collection, a component reference or a plain value, which Convert fits to the
 * property's type. References are only collected during the walk and written after it, when the
 * components they name exist. The first mismatch throws and ends the load.
 */
#include "platform/gui/FormLoader.h"

#include "platform/core/Exception.h"
#include "platform/core/FileAccess.h"
#include "platform/core/FormReader.h"
#include "platform/gui/ClassRegistry.h"
#include "platform/gui/IntegerIdents.h"
#include "platform/gui/StandardIdents.h"
#include "platform/gui/TCollection.h"
#include "platform/gui/TWinControl.h"

#include <QFileInfo>
#include <QMetaProperty>
#include <limits>
#include <vector>

namespace {

// Whether an integer of a description can be stored in a property of the type: a value cut
// down to fit would be another value.
bool FitsProperty(int typeId, qint64 value) {
    // For example, 40000 does not fit a Short, whose largest value is 32767, and -1 fits none of
    // the unsigned types. LongLong falls to the default because the value is already a qint64.
    switch (typeId) {
    case QMetaType::Int:
        return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    case QMetaType::UInt: return value >= 0 && value <= std::numeric_limits<uint>::max();
    case QMetaType::Short:
        return value >= std::numeric_limits<short>::min() && value <= std::numeric_limits<short>::max();
    case QMetaType::UShort: return value >= 0 && value <= std::numeric_limits<ushort>::max();
    case QMetaType::ULongLong: return value >= 0;
    default: return true;
    }
}

// Holds the state of one load. created_ and references_ are filled during the walk and never
// cleared, so each load needs a new object.
class FormLoader {
public:
    FormLoader(TComponent* root, QString descriptionName) : root_(root), name_(std::move(descriptionName)) {}

    void Load(const FormObject& description, const TBeforeLoaded& beforeLoaded) {
        root_->SetLoading();
        ApplyProperties(root_->AsObject(), description.properties, Label(description));
        auto* container = dynamic_cast<TWinControl*>(root_);
        // Held from before the first child is placed until after the last Loaded, so alignment
        // does not work on a half-built form.
        if (container)
            container->DisableAlign();
        CreateChildren(description.children, container, root_, root_);
        ResolveReferences();
        if (beforeLoaded)
            beforeLoaded();
        root_->Loaded();
        // A component is recorded before its children are built, so a parent gets Loaded before
        // them. Inherited components were not created here and get no call from this loop.
        for (TComponent* component : created_)
            component->Loaded();
        if (container)
            container->EnableAlign();
    }

private:
    // A component reference that waits for ResolveReferences, since a description may name a
    // component that is created further on. The line is kept for the error message.
    struct Reference {
        QObject* target;
        QMetaProperty property;
        QString componentName;
        int line;
    };

    [[noreturn]] void Fail(int line, const QString& message) const {
        // Gives messages such as "f_main.dfm(12): Unknown class ...".
        throw Exception(QStringLiteral("%1(%2): %3").arg(name_).arg(line).arg(message));
    }

    static QString Label(const FormObject& object) {
        return object.name.isEmpty() ? object.className
                                     : object.name + QStringLiteral(": ") + object.className;
    }

    // Inherited objects name components that already exist in scope: the form for an
    // inherited form, the frame for the objects inside an inline frame.
    void CreateChildren(const QVector<FormObject>& children, TWinControl* container, TComponent* scope,
                        TComponent* parent) {
        // container is the nearest windowed control around the children, scope is where inherited
        // names are looked up, and parent is the object directly above. They differ when, for
        // instance, the object above is not a windowed control.
        for (const FormObject& child : children) {
            TComponent* component = nullptr;
            if (child.kind == FormObject::Inherited) {
                component = scope->FindComponent(child.name);
                if (!component)
                    Fail(child.line, QStringLiteral("No inherited component named \"%1\"").arg(child.name));
            } else {
                // The root owns each new component, however deep it is nested; nesting only
                // decides its container or parent component.
                component = ClassRegistry::Create(child.className, root_);
                if (!component)
                    Fail(child.line, QStringLiteral("Unknown class \"%1\"").arg(child.className));
                component->SetLoading();
                created_.push_back(component);
                try {
                    component->SetName(child.name);
                } catch (const Exception& e) {
                    // Thrown again through Fail so that the message gains the description's name
                    // and line.
                    Fail(child.line, e.Message());
                }
            }
            auto* control = dynamic_cast<TControl*>(component);
            // An inherited control that already sits in the right container is left alone. A
            // component that is no control is told its parent only when that is not the root,
            // which already owns it.
            if (control && container && control->Parent() != container)
                control->SetParent(container);
            else if (!control && parent != root_)
                component->SetParentComponent(parent);
            ApplyProperties(component->AsObject(), child.properties, Label(child));
            auto* childContainer = dynamic_cast<TWinControl*>(component);
            // Children of something that cannot hold controls go into the enclosing container.
            // Only an inline object opens a new scope; below other objects the current one carries
            // on.
            CreateChildren(child.children, childContainer ? childContainer : container,
                           child.kind == FormObject::Inline ? component : scope, component);
        }
    }

    void ApplyProperties(QObject* object, const QVector<FormProperty>& properties, const QString& label) {
        for (const FormProperty& property : properties)
            ApplyProperty(object, property, label);
    }

    // Names are matched without regard to case; the most derived class's property wins, so
    // "Height" finds the design's property, not QWidget's read-only "height".
    static int FindProperty(const QObject* object, QStringView name) {
        const QMetaObject* meta = object->metaObject();
        // Qt numbers inherited properties before a class's own, so counting down meets the most
        // derived one first.
        for (int i = meta->propertyCount(); i-- > 0;)
            if (QLatin1StringView(meta->property(i).name()).compare(name, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }

    void ApplyProperty(QObject* object, const FormProperty& property, const QString& label) {
        const QStringList path = property.name.split(u'.');
        // Walks all but the last part of a dotted name. For "Font.Name" it runs once and moves
        // object to what the Font property points to, leaving "Name" to be set there; a name
        // without a dot skips the loop.
        for (qsizetype i = 0; i + 1 < path.size(); ++i) {
            const int index = FindProperty(object, path[i]);
            QObject* next =
                index < 0 ? nullptr : object->metaObject()->property(index).read(object).value<QObject*>();
            if (!next)
                Fail(property.line,
                     QStringLiteral("Unknown property \"%1\" of %2").arg(property.name, label));
            object = next;
        }
        const QString& last = path.last();
        // Events are tried before properties, so an event hides a property of the same name.
        if (TComponent* component = TComponent::From(object); component && component->HasEvent(last)) {
            BindHandler(component, property, label);
            return;
        }
        const int index = FindProperty(object, last);
        if (index < 0)
            Fail(property.line, QStringLiteral("Unknown property \"%1\" of %2").arg(property.name, label));
        const QMetaProperty meta = object->metaObject()->property(index);
        if (property.value.type == FormValue::Collection) {
            auto* collection = qobject_cast<TCollection*>(meta.read(object).value<QObject*>());
            if (!collection)
                Fail(property.line, QStringLiteral("\"%1\" of %2 holds no items").arg(property.name, label));
            // The description's items replace those already there, such as the ones an inherited
            // component brings, instead of being added to them.
            collection->Clear();
            for (const FormCollectionItem& item : property.value.collection)
                ApplyProperties(collection->Add(), item.properties, label + u'.' + property.name);
            return;
        }
        if (meta.metaType().id() == QMetaType::QObjectStar && property.value.type == FormValue::Identifier) {
            // Nothing is written yet. An identifier for a property of any other type goes on to
            // Convert.
            references_.push_back({object, meta, property.value.text, property.line});
            return;
        }
        const QVariant value = Convert(meta, property, label);
        if (!meta.write(object, value))
            Fail(property.line,
                 QStringLiteral("Invalid property value for \"%1\" of %2").arg(property.name, label));
    }

    // A number stored into an enumeration must name one of its values (a set: only its bits), or
    // the control holds a value none of its code expects.
    static bool IsEnumValue(const QMetaEnum& e, int value) {
        // For flags with the bits 1, 2, 4 and 8, known is 15: 5 passes, 16 leaves a bit over and
        // is refused, and 0 passes as the empty set. A plain enumeration needs an exact match.
        if (!e.isFlag())
            return e.valueToKey(value) != nullptr;
        unsigned known = 0;
        for (int i = 0; i < e.keyCount(); ++i)
            known |= unsigned(e.value(i));
        return (unsigned(value) & ~known) == 0;
    }

    QVariant Convert(const QMetaProperty& meta, const FormProperty& property, const QString& label) const {
        const FormValue& v = property.value;
        // Always throws, by way of Fail, so the code after a call to it is not reached.
        const auto invalid = [&]() {
            Fail(property.line,
                 QStringLiteral("Invalid property value for \"%1\" of %2").arg(property.name, label));
        };
        if (meta.isEnumType()) {
            const QMetaEnum e = meta.enumerator();
            QByteArray keys;
            if (v.type == FormValue::Identifier)
                keys = v.text.toLatin1();
            else if (v.type == FormValue::Set)
                keys = v.set.join(u'|').toLatin1();
            else if (v.type == FormValue::Integer && FitsProperty(QMetaType::Int, v.integer) &&
                     IsEnumValue(e, int(v.integer)))
                return QVariant(int(v.integer));
            else
                invalid();
            // An empty set joins to no text and means that no bit is set.
            if (keys.isEmpty())
                return QVariant(0);
            bool ok = false;
            const int value =
                e.isFlag() ? e.keysToValue(keys.constData(), &ok) : e.keyToValue(keys.constData(), &ok);
            if (!ok)
                invalid();
            return QVariant(value);
        }
        switch (meta.metaType().id()) {
        case QMetaType::Bool:
            if (v.type == FormValue::Identifier && v.text.compare(u"true", Qt::CaseInsensitive) == 0)
                return true;
            if (v.type == FormValue::Identifier && v.text.compare(u"false", Qt::CaseInsensitive) == 0)
                return false;
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
            // The range is checked here against the property's own type, because the value is
            // handed on as a 64-bit integer and only narrowed when it is written.
            if (v.type == FormValue::Integer && FitsProperty(meta.metaType().id(), v.integer))
                return QVariant(v.integer);
            if (int value = 0; v.type == FormValue::Identifier && IntegerIdents::Resolve(v.text, value))
                return QVariant(value);
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            // A whole number is accepted for a real property, but a real number is not accepted
            // for an integer one.
            if (v.type == FormValue::Integer)
                return QVariant(double(v.integer));
            if (v.type == FormValue::Float)
                return QVariant(v.real);
            break;
        case QMetaType::QString:
            if (v.type == FormValue::String)
                return v.text;
            break;
        case QMetaType::QStringList:
            // A single string counts as a list of one line.
            if (v.type == FormValue::String)
                return QStringList{v.text};
            if (v.type == FormValue::List) {
                QStringList lines;
                for (const FormValue& item : v.list) {
                    if (item.type != FormValue::String)
                        invalid();
                    lines.append(item.text);
                }
                return lines;
            }
            break;
        case QMetaType::QByteArray:
            if (v.type == FormValue::Binary)
                return v.binary;
            break;
        default: break;
        }
        invalid();
        // Not reached; it is here because the lambda, unlike Fail, is not declared noreturn.
        return {};
    }

    void BindHandler(TComponent* component, const FormProperty& property, const QString& label) {
        if (property.value.type != FormValue::Identifier)
            Fail(property.line, QStringLiteral("Invalid handler for \"%1\" of %2").arg(property.name, label));
        const QMetaObject* meta = root_->AsObject()->metaObject();
        // Handler names are compared exactly, including case, unlike property and event names in
        // this loader's own lookup.
        const QByteArray wanted = property.value.text.toLatin1();
        for (int i = 0; i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.name() != wanted)
                continue;
            // The first method with the name decides: if it does not fit the event, later
            // overloads are not tried. Only the last part of a dotted name is passed, as component
            // is already the object the path led to.
            if (!component->BindEvent(property.name.section(u'.', -1), root_->AsObject(), method))
                Fail(property.line, QStringLiteral("Handler \"%1\" does not fit \"%2\" of %3")
                                        .arg(property.value.text, property.name, label));
            return;
        }
        Fail(property.line, QStringLiteral("Unknown handler \"%1\" for \"%2\" of %3")
                                .arg(property.value.text, property.name, label));
    }

    void ResolveReferences() {
        for (const Reference& ref : references_) {
            TComponent* target = root_->FindComponent(ref.componentName);
            // The root can be referred to by its own name too, but a component found under that
            // name comes first.
            if (!target && ref.componentName.compare(root_->Name(), Qt::CaseInsensitive) == 0)
                target = root_;
            if (!target)
                Fail(ref.line, QStringLiteral("Unknown component \"%1\"").arg(ref.componentName));
            ref.property.write(ref.target, QVariant::fromValue(target->AsObject()));
        }
    }

    TComponent* root_;
    QString name_;
    std::vector<TComponent*> created_;
    std::vector<Reference> references_;
};

}  // namespace

void LoadFormDescription(TComponent* root, const FormObject& description, const QString& descriptionName,
                         const TBeforeLoaded& beforeLoaded) {
    RegisterStandardIdents();
    FormLoader(root, descriptionName).Load(description, beforeLoaded);
}

void LoadFormResource(TComponent* root, const QString& path, const TBeforeLoaded& beforeLoaded) {
    // The bare file name, without its directory, is what error messages show.
    const QString name = QFileInfo(path).fileName();
    LoadFormDescription(root, ReadFormDescription(FileAccess::ReadAll(path), name), name, beforeLoaded);
}
