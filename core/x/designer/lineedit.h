#pragma once

#include "viewcraft_export.h"

#include <QHash>
#include <QLineEdit>
#include <QString>

class QAction;
class QActionGroup;
class QToolButton;

/// A line edit that reports focus entry and exit and the Up key, and gives the focus up on Escape,
/// Return and Enter (used for renaming and for typed values).
class VIEWCRAFT_EXPORT LineEdit : public QLineEdit
{
    Q_OBJECT

public:
    /// With focusSignals set, focus changes are reported by signalIn and signalOut.
    LineEdit(QWidget* parent = nullptr, bool focusSignals = false);
    ~LineEdit() override;

    bool hasFocusSignals() const { return focusSignals; }

signals:
    /// Focus entered (with focus signals) or a left-button press.
    void signalIn();
    /// Focus left (with focus signals) or Escape, Return or Enter pressed.
    void signalOut();
    void signalKeyUpPress();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool focusSignals = false;
};

/// The search field: a LineEdit with a clear button on the right, an optional search-mode button on
/// the left whose menu chooses what a search looks at, and a colour that tells whether the last
/// search found anything (green found, red not, plain while typing). The colours are style-sheet
/// fragments read from the settings.
class VIEWCRAFT_EXPORT LineEditClear : public LineEdit
{
    Q_OBJECT

public:
    /// Search-mode bits (the action data).
    enum SearchMode : int {
        SearchName = 1,
        SearchKeyWords = 2,
        SearchCatalogNumber = 4,
    };

    /// Builds the buttons and a mode action for every bit 1, 2 and 4 set in searchModes.
    LineEditClear(QWidget* parent = nullptr, bool focusSignals = false, int searchModes = 0);
    ~LineEditClear() override;

    /// The sum of the data of the checked mode actions.
    int getSearchModes() const;
    /// Whether the action of that bit is checked; false when the bit has no action.
    bool isSearchMode(int mode) const;
    void setSearchMode(int mode, bool checked);
    /// setSearchMode for every bit 1, 2, 4, ..., 32 set in modes.
    void setSearchModes(int modes, bool checked);
    /// Hides the mode button and gives its room back.
    void disableSearchModes();
    /// found: the plain style; not found: the red style at once.
    void setFound(bool found);
    bool isFound() const { return found; }
    /// Restyles for the current focus and text.
    void updateFocus();

    // Read access for the program and its tests.
    QToolButton* getClearButton() const { return clearButton; }
    QToolButton* getSearchModeButton() const { return searchModeButton; }
    bool areSearchModesShown() const { return searchModesShown; }
    QString getPadding() const { return padding; }
    QAction* getModeAction(int mode) const { return modes.value(mode, nullptr); }

signals:
    void sigSearchModeChange();

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void updateCloseButton(const QString& text);
    void slotTexChanged(const QString& s);
    void slotSearchFocusIn();
    void slotSearchFocusOut();

private:
    void updateSizeHint(bool modesShown);
    void applyPlainStyle();
    void applyRedStyle();
    void applyGreenStyle();
    void applyStyle(const QString& colours);

    bool found = false;
    bool searchModesShown = false;
    QString padding;
    QToolButton* clearButton = nullptr;
    QToolButton* searchModeButton = nullptr;
    QActionGroup* modeGroup = nullptr;
    QHash<int, QAction*> modes;
};
