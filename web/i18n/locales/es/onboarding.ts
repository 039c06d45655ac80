import type { TranslationTable } from '../../types';

export default {
  'onboarding.tickThisOffThatsTheWhole': 'Marca esto como hecho: esa es toda la app',
  'onboarding.addATaskByTypingCall': 'Añade una tarea escribiendo «llamar a mamá mañana a las 17»',
  'onboarding.datesTimesAndRepeatsAreRead': 'Las fechas, horas y repeticiones se leen de lo que escribes: «cada lunes», «en 3 días», «#trabajo», «!alta».',
  'onboarding.haveALookInSettingsWhen': 'Echa un vistazo a los ajustes cuando tengas un minuto',
} satisfies TranslationTable;
