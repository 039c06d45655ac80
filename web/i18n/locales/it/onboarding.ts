import type { TranslationTable } from '../../types';

export default {
  'onboarding.tickThisOffWholeApp': "Spunta questa: è tutta l'app",
  'onboarding.addATaskByTypingExample': "Aggiungi un'attività scrivendo «chiamare la mamma domani alle 17»",
  'onboarding.datesReadFromWhatYouType': 'Date, orari e ripetizioni vengono letti da ciò che scrivi: «ogni lunedì», «tra 3 giorni», «#lavoro», «!alta».',
  'onboarding.haveALookInSettingsWhen': "Dai un'occhiata alle impostazioni quando hai un minuto",
} satisfies TranslationTable;
