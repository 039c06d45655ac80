import type { TranslationTable } from '../../types';

export default {
  'onboarding.tickThisOffWholeApp': "Tick this off — that's the whole app",
  'onboarding.addATaskByTypingExample': 'Add a task by typing "call mum tomorrow 5pm"',
  'onboarding.datesReadFromWhatYouType': 'Dates, times and repeats are read from what you type: "every Monday", "in 3 days", "#work", "!high".',
  'onboarding.haveALookInSettingsWhen': 'Have a look in the settings when you have a minute',
} satisfies TranslationTable;
