import type { TranslationTable } from '../../types';

export default {
  'taskRow.complete': 'Completar «{title}»',
  'taskRow.reopen': 'Reabrir «{title}»',
  'taskRow.untitled': 'Sin título',
  'taskRow.subtasksFirst': 'Marca antes sus subtareas',
  'taskRow.targetReached': 'Objetivo alcanzado',
  'taskRow.completed': 'Tarea completada',
  'taskRow.readyNow': 'Ya se puede hacer: «{title}»',
  'taskRow.after': 'Después de «{title}»',
  'taskRow.afterHint': 'Espera a que esa tarea esté hecha',
  'taskRow.laterHint': 'Aplazada hasta entonces',
  'taskRow.repeats': 'Se repite',
  'taskRow.reminder': 'Tiene un recordatorio',
  'taskRow.hasNotes': 'Tiene notas',
  'taskRow.progress': 'Progreso: {percent} %',
  'taskRow.focused': '{minutes} min de enfoque',
  'taskRow.focusedOf': '{minutes} min de enfoque de unos {minutes2} min',
  'taskRow.comments': { one: '{count} comentario', many: '{count} de comentarios', other: '{count} comentarios' },
  'taskRow.session': 'Sesión {range}',
  'taskRow.nextSession': 'Próxima sesión {when}',
  'taskRow.files': { one: '{count} archivo', many: '{count} de archivos', other: '{count} archivos' },
} satisfies TranslationTable;
