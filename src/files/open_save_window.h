// The open/save window frmOpenSave: a name box over the file list, the
// folder and drive lists, the file-type list, and OK/ｷｬﾝｾﾙ.
//
// The window only lets the user pick a drive, a folder, a pattern and a
// name; it keeps the current folder of the process on the folder shown, so
// a bare name always means a file there. What OK does with the name, by the
// open or save kind its caller set, is open_save_dispatch.h's.
#pragma once
#include <string>

#include "platform/controls.h"
#include "platform/form.h"

namespace selkirn {

class OpenSaveWindow : public platform::Form {
 public:
  OpenSaveWindow();

  platform::ControlArray<platform::Label> lblOpenSave{*this, "lblOpenSave"};
  platform::TextBox txtOpenSave{*this, "txtOpenSave"};
  platform::FileListBox filOpenSave{*this, "filOpenSave"};
  platform::Label Label1{*this, "Label1"};
  platform::ComboBox cboFileType{*this, "cboFileType"};
  platform::DirListBox dirOpenSave{*this, "dirOpenSave"};
  platform::DriveListBox drvOpenSave{*this, "drvOpenSave"};
  platform::ControlArray<platform::CommandButton> cmdOpenSave{*this, "cmdOpenSave"};

  // Hands a name to the file list: a folder part moves the lists and the
  // current folder, wildcards become the pattern, a bare name selects the
  // file, or none when the folder holds no file of that name. A folder that
  // cannot be read leaves the lists where they were.
  void HandNameToFileList(const std::string& name);
  // Selects the entry of the file at `path` (as platform::FullPath spells
  // it: as on disk where the file is), when the list shows its folder, else
  // none; the lists stay in their folder and the name box keeps the name as
  // typed.
  void ShowEntryOf(const std::string& path);

 protected:
  void OnLoad() override;
  void OnActivate() override;

 private:
  void WireEvents();
};

extern OpenSaveWindow frmOpenSave;

}  // namespace selkirn
