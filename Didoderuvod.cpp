#include "app/ApplicationFrame.hpp"
#include "app/uDidoderuvod.hpp"
#include "platform/TApplication.hpp"

int main(int, char** argv) {
    using namespace tueftelmond;

    // The toolkit would read options of its own from the command line; the program takes
    // none, so the toolkit is shown only the program's name.
    int argumentCount = 1;
    TApplication Application(argumentCount, argv, ShowErrorBox);
    Application.SetTitle(ApplicationTitle(TApplication::ExecutablePath()));
    Application.SetIcon(ApplicationIcon());
    Application.SetApplicationId(kApplicationId);

    Application.CreateForm(Form1);
    Application.Run();
    return 0;
}
