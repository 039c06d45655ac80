import { startAtRest } from '../atrest';
import { keptCrashing } from '../shell';
import { inDesktopShell } from '../framework';
import { boundStashedStart, keepUnsavedInFile, openSettings, shellUnsavedFile } from '../store';

// The local copy is opened (or sealed) before the application module loads, so no application
// code touches storage while that happens. A page that kept dying goes straight to its crash
// screen, without the bootstrap, in case that is what killed it.
void (async () => {
  // Only the main window keeps the unsaved work in the shell's file: one writer, one reader.
  if (inDesktopShell()) keepUnsavedInFile(shellUnsavedFile);
  boundStashedStart();
  if (!keptCrashing(new URL(window.location.href))) {
    try {
      await startAtRest();
    } catch (error) {
      console.error('Quorvane: at-rest encryption', error);
    }
  }
  // Every reader of a stored setting waits for this: before it, sealed values read as absent.
  openSettings();
  await import('./mainApp');
})();
