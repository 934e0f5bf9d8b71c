// The windows created after the main window, and their makers.
#pragma once

#include <functional>

class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TAboutBox;
class TLetterBox;

// Any may be missing in a test. One that is missing and has a maker is built
// when it is first needed.
struct SecondaryWindows {
    TForm3 *form3 = nullptr;
    TForm4 *form4 = nullptr;
    TForm5 *form5 = nullptr;
    TAboutBox *aboutBox = nullptr;
    TForm2 *form2 = nullptr;
    TLetterBox *letterBox = nullptr;

    std::function<TForm3 *()> makeForm3;
    std::function<TForm4 *()> makeForm4;
    std::function<TForm5 *()> makeForm5;
    std::function<TAboutBox *()> makeAboutBox;
    std::function<TForm2 *()> makeForm2;
    std::function<TLetterBox *()> makeLetterBox;

    // The window, built first when it is missing.
    template <class W> static W *built(W *&window, const std::function<W *()> &make)
    {
        if (!window && make) {
            window = make();
        }
        return window;
    }
};
