import type { TranslationTable } from '../../types';

export default {
  'main.signedIn': 'Signed in',
  'main.signInFailed': 'Sign-in failed ({authError})',
  'main.cannotSave': 'Your changes cannot be saved right now. Keep Quorvane open: it keeps trying.',
  'main.workAtRisk': 'Saving keeps failing, so changes made since may be lost. Download a copy of your data to keep them; Quorvane keeps trying.',
  'main.closeUnsaved': 'Your latest changes are not saved yet. Close Quorvane anyway and lose them?',
  'main.dataKeptAside': 'Some saved data could not be read. It was kept aside, and your changes are saved.',
  'main.dataNotSaved': 'Your saved data could not be opened. Nothing is written over it, so changes made now are not saved.',
  'main.databaseKeptAside':
    'Your saved data could not be opened. It was kept, untouched, in the folder “damaged-storage” of Quorvane’s data folder, and a fresh start was made: your changes are saved.',
} satisfies TranslationTable;
