import type { TranslationTable } from '../../types';

export default {
  'card.hint': 'Una imagen de lo que lograste, para guardar o enviar.',
  'card.madeWith': 'Hecho con Quorvane',
  'card.save': 'Guardar imagen',
  'card.saved': 'Imagen guardada',
  'card.shareButton': 'Compartir',
  'card.failed': 'No se pudo crear la imagen',
  'card.tasksDone': { one: 'tarea hecha', many: 'tareas hechas', other: 'tareas hechas' },
  'card.habitsKept': { one: 'hábito cumplido', many: 'hábitos cumplidos', other: 'hábitos cumplidos' },
  'card.hoursOfFocus': { one: 'hora de enfoque', many: 'horas de enfoque', other: 'horas de enfoque' },
  'card.minutesOfFocus': { one: 'minuto de enfoque', many: 'minutos de enfoque', other: 'minutos de enfoque' },
  'card.daysInARow': { one: 'día seguido', many: 'días seguidos', other: 'días seguidos' },
  'card.tasksOnBestDay': { one: 'tarea en el mejor día', many: 'tareas en el mejor día', other: 'tareas en el mejor día' },
  'card.ofTotal': '{done}/{total}',
  'card.myWeek': 'Mi semana',
  'card.myMonth': 'Mi mes',
  'card.percentAhead': '{pct} % · {ahead} por delante',
  'card.percentOnTrack': '{pct} % · al día',
} satisfies TranslationTable;
