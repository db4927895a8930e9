/*
 * Renders a widget to a PNG, records its layout in logical pixels beside it, and fails the running
 * test if a text does not fit its room. SavePicture drives it all: PictureFolder picks the place
 * from the translation, screen scale and palette, LogicalGeometry walks the widget tree through
 * Describe, and CutTexts passes the widgets to CheckWidget, which compares needed with available
 * sizes. The measurements ask the live style and fonts, so the results hold only for the style and
 * language in use. A translation has to be installed on the application first, or the run counts
 * as English.
 */
#include "tests/pictures/PictureFile.h"

#include "platform/CDialog.h"
#include "platform/ColorScheme.h"
#include "tests/support/QtPrinters.h"
#include "ui/main/CModeBar.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>
#include <QTranslator>
#include <QWidget>
#include <QtMath>

#include <gtest/gtest.h>

namespace {

QString RectText(const QRect& rect) {
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// Only a table view with a model adds anything; other item views give an empty string. A hidden
// column is written as "-" so the later ones keep their place: widths 80 and 120 with a hidden
// column between give " columns 80 - 120". The row figure is the default height, not that of
// single rows.
QString ListText(const QAbstractItemView& view) {
    const auto* table = qobject_cast<const QTableView*>(&view);
    if (!table || !table->model())
        return QString();
    QStringList widths;
    for (int column = 0; column < table->model()->columnCount(); ++column)
        widths << (table->isColumnHidden(column) ? QStringLiteral("-")
                                                 : QString::number(table->columnWidth(column)));
    return QStringLiteral(" columns %1 rows %2")
        .arg(widths.join(u' '))
        .arg(table->verticalHeader()->defaultSectionSize());
}

// Writes the parent's line before its children's, depth first. Positions are relative to `top`,
// not to the direct parent, so moving a container changes the lines of everything shown inside it.
void Describe(const QWidget& top, const QWidget& widget, const QString& path, QStringList& lines) {
    QString line = path + u' ' + QLatin1String(widget.metaObject()->className()) + u' ' +
                   RectText(QRect(widget.mapTo(&top, QPoint(0, 0)), widget.size()));
    if (const auto* view = qobject_cast<const QAbstractItemView*>(&widget))
        line += ListText(*view);
    lines << line;
    int index = 0;
    for (const QObject* child : widget.children()) {
        const auto* childWidget = qobject_cast<const QWidget*>(child);
        // Child windows have a place of their own on the screen and are left out. isVisibleTo asks
        // whether the child would show if `top` did, so this also works while `top` itself is
        // hidden.
        if (!childWidget || childWidget->isWindow() || !childWidget->isVisibleTo(&top))
            continue;
        // The index counts shown children, named ones too: an unnamed child, one named "ok" and
        // another unnamed one become 0, ok and 2. A hidden child uses up no number, so showing it
        // renumbers the unnamed ones after it.
        const QString name =
            childWidget->objectName().isEmpty() ? QString::number(index) : childWidget->objectName();
        Describe(top, *childWidget, path + u'/' + name, lines);
        ++index;
    }
}

// The part of `widget` that its parents up to `window` leave visible, in the widget's coordinates.
QRect VisibleRect(const QWidget& window, const QWidget& widget) {
    QRect visible = widget.rect();
    for (const QWidget* up = &widget; up != &window && up->parentWidget();) {
        up = up->parentWidget();
        // Each parent's area is moved into the widget's coordinates and intersected. A widget 100
        // wide at x 50 in a parent 120 wide sees that parent from -50 to 69, which leaves 0 to 69,
        // a width of 70.
        visible &= QRect(widget.mapFrom(up, QPoint(0, 0)), up->size());
    }
    return visible;
}

// Whether `widget` lies inside a scrolled view, whose viewport clips it on purpose.
bool InScrolledView(const QWidget& window, const QWidget& widget) {
    // The search starts at the parent, so a scroll area is not counted as lying inside itself, and
    // it stops before `window`, so a window that is itself a scroll area does not exempt its
    // children.
    for (const QWidget* up = widget.parentWidget(); up && up != &window; up = up->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(up))
            return true;
    }
    return false;
}

// The size a plain text takes in `font` on one line per line break, with mnemonics drawn as such.
QSize PlainTextSize(const QFont& font, const QString& text) {
    return QFontMetrics(font).size(Qt::TextShowMnemonic, text);
}

// The room of a label's text, and the size its text needs there.
std::pair<QRect, QSize> LabelText(const QLabel& label) {
    QRect room = label.contentsRect();
    // contentsRect leaves out the frame but not the label's margin, which comes off each side:
    // with a margin of 4, 100 by 20 becomes 92 by 12.
    room.adjust(label.margin(), label.margin(), -label.margin(), -label.margin());
    const bool rich = label.textFormat() == Qt::RichText ||
                      (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    // Rich text goes through a document, since font metrics would measure its tags as if they were
    // drawn.
    if (rich) {
        QTextDocument document;
        document.setDefaultFont(label.font());
        // The document's default margin would otherwise be added to the size the text needs.
        document.setDocumentMargin(0);
        document.setHtml(label.text());
        if (label.wordWrap())
            document.setTextWidth(room.width());
        // Wrapped text is laid out at the room's width and judged by its height alone, hence a
        // needed width of 0. Fractions round up, so 10.2 pixels ask for 11.
        return {room,
                QSize(label.wordWrap() ? 0 : qCeil(document.idealWidth()), qCeil(document.size().height()))};
    }
    const int flags = Qt::TextShowMnemonic | (label.wordWrap() ? Qt::TextWordWrap : 0);
    const QRect bounds = label.fontMetrics().boundingRect(
        QRect(0, 0, label.wordWrap() ? room.width() : QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), flags, label.text());
    return {room, QSize(label.wordWrap() ? 0 : bounds.width(), bounds.height())};
}

// The room of a push button's, check box's or radio button's text and the size the text needs.
std::pair<QRect, QSize> ButtonText(const QAbstractButton& button) {
    // The option is filled by hand because the buttons' own initStyleOption is protected. Whatever
    // affects the contents rectangle has to be copied here, or the style answers for a different
    // button.
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(&button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(&button))
        contents = QStyle::SE_RadioButtonContents;
    else if (const auto* push = qobject_cast<const QPushButton*>(&button); push && push->isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    QSize need = PlainTextSize(button.font(), button.text());
    // An icon takes its width and a gap of 4 from the text's room: one 16 wide adds 20 to the
    // need.
    if (!button.icon().isNull())
        need.rwidth() += button.iconSize().width() + 4;
    return {button.style()->subElementRect(contents, &option, &button), need};
}

QString Where(const QWidget& widget) {
    return QStringLiteral("%1 %2").arg(QLatin1String(widget.metaObject()->className()), widget.objectName());
}

// The cut texts of one widget: each text's room, within what is visible of the widget, must hold it.
void CheckWidget(const QWidget& window, const QWidget& widget, QStringList& cut) {
    const QRect visible = VisibleRect(window, widget);
    auto check = [&](const QString& text, const QRect& room, const QSize& need) {
        // Rectangles that do not meet intersect to an empty one, so a text entirely out of sight
        // is reported as having 0x0.
        const QRect shown = room & visible;
        if (shown.width() < need.width() || shown.height() < need.height())
            cut << QStringLiteral("%1 \"%2\": needs %3x%4, has %5x%6")
                       .arg(Where(widget), text)
                       .arg(need.width())
                       .arg(need.height())
                       .arg(shown.width())
                       .arg(shown.height());
    };
    if (const auto* label = qobject_cast<const QLabel*>(&widget); label && !label->text().isEmpty()) {
        const auto [room, need] = LabelText(*label);
        check(label->text(), room, need);
    } else if (const auto* tool = qobject_cast<const QToolButton*>(&widget)) {
        if (tool->toolButtonStyle() != Qt::ToolButtonIconOnly && !tool->text().isEmpty())
            check(tool->text(), tool->rect(), tool->sizeHint());
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget);
               button && !button->text().isEmpty()) {
        const auto [room, need] = ButtonText(*button);
        check(button->text(), room, need);
    } else if (const auto* box = qobject_cast<const QGroupBox*>(&widget); box && !box->title().isEmpty()) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.lineWidth = 1;
        // The check box is named only for a checkable box, because it takes room beside the title
        // and so moves the label's rectangle.
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel |
                             (box->isCheckable() ? QStyle::SC_GroupBoxCheckBox : QStyle::SC_None);
        const QRect label =
            box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        check(box->title(), label & box->rect(), PlainTextSize(box->font(), box->title()));
    } else if (const auto* tabs = qobject_cast<const QTabBar*>(&widget)) {
        const int space = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
        for (int i = 0; i < tabs->count(); ++i) {
            QSize need = PlainTextSize(tabs->font(), tabs->tabText(i));
            // The tab's rectangle includes the style's padding, so the need has to as well: a text
            // of 40 with a padding of 24 wants a tab 64 wide.
            need.rwidth() += space;
            check(tabs->tabText(i), tabs->tabRect(i), need);
        }
    } else if (const auto* list = qobject_cast<const QComboBox*>(&widget); list && !list->isEditable()) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = false;
        option.currentText = list->currentText();
        option.subControls = QStyle::SC_All;
        const QRect field =
            list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
        QSize need = PlainTextSize(list->font(), list->currentText());
        if (!list->itemIcon(list->currentIndex()).isNull())
            need.rwidth() += list->iconSize().width() + 4;
        check(list->currentText(), field, need);
    }
    // The mode bar and the dialog stand outside the chain above, so they are checked in addition
    // to whatever matched there.
    if (const auto* bar = qobject_cast<const CModeBar*>(&widget)) {
        // Each item lays its text out at the text's own width: it is cut where the bar ends or
        // where the other item covers it.
        for (int item = 0; item < 2; ++item) {
            if (!bar->IsItemShown(item))
                continue;
            const QRect text = bar->TextArea(item);
            // There are two items, 0 and 1, so 1 - item is the other one. Even a slight overlap
            // empties the room, and the whole text is reported as cut.
            const bool covered = bar->IsItemShown(1 - item) && bar->ItemArea(1 - item).intersects(text);
            check(bar->ShownText(item), covered ? QRect() : text, text.size());
        }
    }
    if (const auto* dialog = qobject_cast<const CDialog*>(&widget);
        dialog && !dialog->TitleBand().isEmpty()) {
        // The band as CDialog::DrawDialogTitle paints it: bold, from x 8, 24 pixels high.
        QFont bold = dialog->font();
        bold.setWeight(QFont::Bold);
        check(dialog->TitleBand(), QRect(8, 0, dialog->width() - 8, 24),
              PlainTextSize(bold, dialog->TitleBand()));
    }
}

}  // namespace

QString PictureLanguage() {
    // Translators whose file name lacks the prefix are passed over. The locale's name is cut at
    // the underscore, so "de_DE" becomes "de".
    for (const QTranslator* translator : qApp->findChildren<const QTranslator*>()) {
        if (QFileInfo(translator->filePath()).fileName().startsWith(QLatin1String("kairova_")))
            return QLocale(translator->language()).name().section(u'_', 0, 0);
    }
    return QString();
}

QLocale PictureLocale() {
    const QString language = PictureLanguage();
    return language.isEmpty() ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale(language);
}

QStringList CutTexts(const QWidget& window) {
    QStringList cut;
    // findChildren returns descendants only, so the window needs its own check for the title band.
    CheckWidget(window, window, cut);
    for (const QWidget* widget : window.findChildren<const QWidget*>()) {
        if (!widget->isWindow() && widget->isVisibleTo(&window) && !InScrolledView(window, *widget))
            CheckWidget(window, *widget, cut);
    }
    return cut;
}

// The parts are appended in a fixed order: German at scale 2 on a dark palette goes to de/2x/dark
// below the base folder. The PictureScales test looks for "2x" directly below that base, so the
// name and order matter there.
QString PictureFolder() {
    QString folder = QStringLiteral(KAIROVA_PICTURES_DIR);
    if (const QString language = PictureLanguage(); !language.isEmpty())
        folder += u'/' + language;
    const qreal scale = qApp->devicePixelRatio();
    if (scale != 1)
        folder += QStringLiteral("/%1x").arg(scale);
    if (SchemeOf(QApplication::palette()) == ColorScheme::Dark)
        folder += QStringLiteral("/dark");
    return folder;
}

QStringList LogicalGeometry(const QWidget& widget) {
    QStringList lines;
    Describe(widget, widget, widget.objectName().isEmpty() ? QStringLiteral(".") : widget.objectName(),
             lines);
    return lines;
}

QString SavePicture(QWidget& widget, const QString& name, const QStringList& extra) {
    const QString folder = PictureFolder();
    EXPECT_TRUE(QDir().mkpath(folder)) << folder.toStdString();
    const QString path = folder + u'/' + name + QStringLiteral(".png");
    EXPECT_TRUE(widget.grab().save(path)) << "cannot write " << path.toStdString();
    QFile geometry(folder + u'/' + name + QStringLiteral(".geometry"));
    EXPECT_TRUE(geometry.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
    // The PictureScales test compares these files line by line between scales, so the `extra`
    // lines must not hold device pixels either.
    geometry.write((LogicalGeometry(widget) + extra).join(u'\n').toUtf8() + '\n');
    // This comes after both files are written, so a window with cut texts still leaves its picture
    // to look at. Comparing with an empty list makes the failure print every cut text.
    EXPECT_EQ(CutTexts(widget), QStringList()) << "in " << path.toStdString();
    return path;
}
