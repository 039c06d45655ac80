import type { TranslationTable } from '../../types';

export default {
  'settings.language': 'Idioma',
  'settings.languageAutomatic': 'Automático ({language})',
  'settings.languageHint': 'Segue o idioma deste dispositivo, a menos que você escolha um aqui. Só altera este dispositivo.',
  'settings.updates': 'Atualizações',
  'settings.codeSent': 'Enviamos um código de seis dígitos para {email}. Ele expira em 10 minutos.',
  'settings.deleteYourAccount': 'Excluir sua conta?',
  'settings.deleteYourAccountBody': 'Sua conta e tudo o que está sincronizado com ela serão excluídos.',
  'settings.yesDeleteEverything': 'Sim, excluir tudo',
  'settings.signOut': 'Sair?',
  'settings.yourTasksStayOnThisDevice': 'Suas tarefas ficam neste dispositivo.',
  'settings.signInToSeeHowYour': 'Entre para ver como suas tarefas são criptografadas.',
  'settings.settingsSections': 'Seções das configurações',
  'settings.closeSettings': 'Fechar configurações',
} satisfies TranslationTable;
