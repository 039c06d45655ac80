import type { TranslationTable } from '../../types';

export default {
  'matrix.doFirst': 'Fazer primeiro',
  'matrix.schedule': 'Agendar',
  'matrix.delegate': 'Delegar',
  'matrix.later': 'Mais tarde',
  'matrix.title': 'Matriz',
  'matrix.note': 'Importância pela prioridade · urgência pela data. Arraste para mover.',
  'matrix.doFirstHint': 'Urgente e importante',
  'matrix.scheduleHint': 'Importante, não urgente',
  'matrix.delegateHint': 'Urgente, não importante',
  'matrix.laterHint': 'Nem urgente nem importante',
  'matrix.nothingHere': 'Nada aqui.',
  'matrix.count': { one: '{count} tarefa', many: '{count} de tarefas', other: '{count} tarefas' },
} satisfies TranslationTable;
