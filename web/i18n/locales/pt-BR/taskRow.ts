import type { TranslationTable } from '../../types';

export default {
  'taskRow.complete': 'Concluir “{title}”',
  'taskRow.reopen': 'Reabrir “{title}”',
  'taskRow.untitled': 'Sem título',
  'taskRow.subtasksFirst': 'Marque as subtarefas primeiro',
  'taskRow.targetReached': 'Meta atingida',
  'taskRow.completed': 'Tarefa concluída',
  'taskRow.readyNow': 'Já pode fazer: “{title}”',
  'taskRow.after': 'Depois de “{title}”',
  'taskRow.afterHint': 'Espera até essa tarefa ser concluída',
  'taskRow.laterHint': 'Adiada até lá',
  'taskRow.repeats': 'Repete',
  'taskRow.reminder': 'Tem lembrete',
  'taskRow.hasNotes': 'Tem notas',
  'taskRow.progress': 'Progresso: {percent}%',
  'taskRow.focused': '{minutes} min de foco',
  'taskRow.focusedOf': '{minutes} min de foco de cerca de {minutes2} min',
  'taskRow.comments': { one: '{count} comentário', many: '{count} de comentários', other: '{count} comentários' },
  'taskRow.session': 'Sessão {range}',
  'taskRow.nextSession': 'Próxima sessão {when}',
  'taskRow.files': { one: '{count} arquivo', many: '{count} de arquivos', other: '{count} arquivos' },
} satisfies TranslationTable;
