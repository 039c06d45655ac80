import type { TranslationTable } from '../../types';

export default {
  'onboarding.tickThisOffWholeApp': "Cochez ceci — c'est toute l'appli",
  'onboarding.addATaskByTypingExample': 'Ajoutez une tâche en tapant « appeler maman demain 17h »',
  'onboarding.datesReadFromWhatYouType': 'Les dates, heures et répétitions sont lues dans ce que vous tapez : « chaque lundi », « dans 3 jours », « #travail », « !haute ».',
  'onboarding.haveALookInSettingsWhen': 'Jetez un œil aux réglages quand vous avez une minute',
} satisfies TranslationTable;
