import type { TranslationTable } from '../../types';

export default {
  'onboarding.tickThisOffThatsTheWhole': "Spunta questa: è tutta l'app",
  'onboarding.addATaskByTypingCall': "Aggiungi un'attività scrivendo «chiamare la mamma domani alle 17»",
  'onboarding.datesTimesAndRepeatsAreRead': 'Date, orari e ripetizioni vengono letti da ciò che scrivi: «ogni lunedì», «tra 3 giorni», «#lavoro», «!alta».',
  'onboarding.haveALookInSettingsWhen': "Dai un'occhiata alle impostazioni quando hai un minuto",
} satisfies TranslationTable;
