import type { TranslationTable } from '../../types';

export default {
  'calendar.noTitle': '(Sem título)',
  'calendar.couldNotReadThisCalendar': 'Não foi possível ler este calendário',
  'calendar.couldNotReadThatCalendar': 'Não foi possível ler esse calendário',
  'calendar.calendarFileSavedImportItInto': 'Arquivo de calendário salvo. Importe-o no calendário do Google, Apple ou Outlook.',
  'calendar.feeds': 'Calendários assinados',
  'calendar.feedsHint': 'Os eventos aparecem ao lado das suas tarefas. Nada é escrito neles.',
  'calendar.feedLink': 'Link do calendário (https ou webcal)',
  'calendar.subscribe': 'Assinar',
  'calendar.removeFeed': 'Remover {name}',
  'calendar.showFeed': 'Mostrar {name}',
  'calendar.signInForFeeds': 'Entre para assinar calendários.',
  'calendar.showInLists': 'Mostrar eventos em Hoje e nas listas do dia',
  'calendar.exportTitle': 'Exportar tarefas como arquivo de calendário',
  'calendar.exportIcs': 'Exportar ICS',
  'calendar.exportFailed': 'Não foi possível salvar o arquivo de calendário.',
  'calendar.hideEvent': 'Ocultar {title}',
  'calendar.eventsToday': 'Calendário de hoje',
  'calendar.eventsOn': 'Calendário · {day}',
} satisfies TranslationTable;
