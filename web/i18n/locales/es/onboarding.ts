import type { TranslationTable } from '../../types';

export default {
  'onboarding.tickThisOffWholeApp': 'Marca esto como hecho: esa es toda la app',
  'onboarding.addATaskByTypingExample': 'Añade una tarea escribiendo «llamar a mamá mañana a las 17»',
  'onboarding.datesReadFromWhatYouType': 'Las fechas, horas y repeticiones se leen de lo que escribes: «cada lunes», «en 3 días», «#trabajo», «!alta».',
  'onboarding.haveALookInSettingsWhen': 'Echa un vistazo a los ajustes cuando tengas un minuto',
} satisfies TranslationTable;
