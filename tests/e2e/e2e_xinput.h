#pragma once

#include <QString>

#include <initializer_list>

// Real keys and clicks into the virtual display through the X server's test
// extension, as a user's keyboard and mouse would give them. Kept apart from
// Qt's headers: Xlib's macros clash with Qt's names.
class XInput
{
public:
    XInput();
    ~XInput();
    XInput(const XInput &) = delete;
    XInput &operator=(const XInput &) = delete;

    // False when the display or the extension is not there.
    bool isOpen() const;

    // Moves the pointer and gives the keyboard to the window under it.
    void focusWindowAt(int x, int y);
    // Lower-case letters, digits, '-' and '.' only (no Shift).
    void type(const QString &text);
    void enter();
    void tab();
    void selectAll();
    void altLeft();
    // The mouse's back button (X button 8).
    void backButton();
    void escape();
    // Ctrl with a lower-case letter or a digit (Ctrl+3 opens the third tab).
    void ctrl(char key);
    // A left click at a point of the display.
    void click(int x, int y);
    // Turns the mouse wheel down (X button 5) over a point.
    void wheelDown(int x, int y, int steps);
    // Any key by its X name ("Escape", "5", "at"), with Control or Shift
    // held when asked.
    void key(const char *name, bool control = false, bool shift = false);

private:
    void tap(unsigned long keysym, std::initializer_list<unsigned long> modifiers = {});

    struct Api;
    Api *m_api;
};
