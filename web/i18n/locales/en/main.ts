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
  'main.databaseEmpty':
    'Your saved data was found empty: its database file had nothing in it, so there was nothing to load. What was left beside it was kept in the folder “damaged-storage” of Quorvane’s data folder, and a fresh start was made.',
  'main.databaseLogMissing':
    'The log of recent changes beside your saved data was missing, so the latest changes may be lost. A copy of the data as found was kept in the folder “damaged-storage” of Quorvane’s data folder; the rest is loaded.',
  'main.recordsKeptAside': {
    one: '{count} saved record could not be read (it has no id or is damaged) and was left out. The data as found was kept aside; everything else is loaded and saved.',
    other: '{count} saved records could not be read (they have no id or are damaged) and were left out. The data as found was kept aside; everything else is loaded and saved.',
  },
  'main.recordsNotKept': {
    one: '{count} saved record could not be read, and the data as found could not be kept aside. Nothing is written over it, so changes made now are not saved.',
    other: '{count} saved records could not be read, and the data as found could not be kept aside. Nothing is written over it, so changes made now are not saved.',
  },
} satisfies TranslationTable;
