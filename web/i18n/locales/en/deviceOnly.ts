import type { TranslationTable } from '../../types';

export default {
  'deviceOnly.hint': 'Its tasks stay on this computer and are never synced.',
  'deviceOnly.isSet': 'This list stays on this device and is never synced.',
  'deviceOnly.filesStay': 'Tasks with files stay out of lists kept on this device only.',
} satisfies TranslationTable;
