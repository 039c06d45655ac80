import type { TranslationTable } from '../../types';

export default {
  'onboarding.tickThisOffWholeApp': 'Vink dit af — dat is de hele app',
  'onboarding.addATaskByTypingExample': 'Voeg een taak toe door "mama bellen morgen 17 uur" te typen',
  'onboarding.datesReadFromWhatYouType': 'Datums, tijden en herhalingen worden gelezen uit wat je typt: "elke maandag", "over 3 dagen", "#werk", "!hoog".',
  'onboarding.haveALookInSettingsWhen': 'Kijk eens in de instellingen als je even tijd hebt',
} satisfies TranslationTable;
