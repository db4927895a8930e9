/*
 * Builds the dark palette in two passes: colours for every state first, then dimmer ones for
 * disabled widgets.
 */
#include "tests/support/DarkPalette.h"

QPalette DarkPalette() {
    const QColor window(45, 45, 45), text(230, 230, 230), dimmed(128, 128, 128);
    // The second argument is the button colour, so buttons start at 45 and get their 53 from the
    // setColor below.
    QPalette palette(text, window, QColor(70, 70, 70), QColor(20, 20, 20), QColor(38, 38, 38), text,
                     QColor(255, 255, 255), QColor(30, 30, 30), window);
    palette.setColor(QPalette::Button, QColor(53, 53, 53));
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::AlternateBase, QColor(40, 40, 40));
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    palette.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    palette.setColor(QPalette::ToolTipBase, QColor(60, 60, 60));
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, dimmed);
    palette.setColor(QPalette::Link, QColor(100, 170, 255));
    // Must follow the calls above: setColor without a group writes all groups, Disabled too, and
    // would undo the dimming.
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
        palette.setColor(QPalette::Disabled, role, dimmed);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(80, 80, 80));
    return palette;
}
