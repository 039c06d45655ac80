import type { TranslationTable } from '../../types';

export default {
  'away.bookedFrom': 'Ausente del {from} al {to}',
  'away.until': 'Ausente hasta el {date}',
  'away.what': 'Mientras estás fuera, los recordatorios y el resumen de la mañana se pausan, y tus tareas pueden moverse contigo.',
  'away.imBack': 'Ya volví',
  'away.cancelIt': 'Cancelarlo',
  'away.welcomeBack': 'Bienvenido de nuevo. Los recordatorios vuelven a estar activos.',
  'away.from': 'Desde',
  'away.untilLabel': 'Hasta',
  'away.moveDates': 'Mover las fechas de mis tareas',
  'away.moveDatesHint': 'Las tareas que vencen mientras estás fuera pasan al día después de tu vuelta.',
  'away.goQuiet': 'Silenciar',
  'away.started': {
    one: 'En silencio hasta el {date}. Se movió {count} tarea.',
    many: 'En silencio hasta el {date}. Se movieron {count} de tareas.',
    other: 'En silencio hasta el {date}. Se movieron {count} tareas.',
  },
  'away.startedNoMove': 'En silencio hasta el {date}.',
  'away.paused': 'Los recordatorios y el resumen de la mañana están en pausa.',
} satisfies TranslationTable;
