import type { TranslationTable } from '../../types';

export default {
  'onboarding.tickThisOffThatsTheWhole': "Tick this off — that's the whole app",
  'onboarding.addATaskByTypingCall': 'Add a task by typing "call mum tomorrow 5pm"',
  'onboarding.datesTimesAndRepeatsAreRead': 'Dates, times and repeats are read from what you type: "every Monday", "in 3 days", "#work", "!high".',
  'onboarding.haveALookInSettingsWhen': 'Have a look in the settings when you have a minute',
} satisfies TranslationTable;
