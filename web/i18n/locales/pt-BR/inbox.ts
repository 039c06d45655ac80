import type { TranslationTable } from '../../types';

export default {
  'inbox.title': 'Adicionar tarefas por e-mail',
  'inbox.summary': 'Encaminhe um e-mail para o seu endereço privado e ele vira uma tarefa nos seus dispositivos. Ele é selado com a sua chave assim que chega.',
  'inbox.turnOn': 'Ativar',
  'inbox.offHint': 'Você recebe um endereço próprio; só os seus dispositivos podem ler o que é enviado a ele.',
  'inbox.needsKeys': 'Primeiro desbloqueie sua chave de criptografia neste dispositivo.',
  'inbox.turnOnTitle': 'Ativar a caixa de entrada de e-mail?',
  'inbox.turnOnConfirm': 'E-mails enviados ao seu endereço esperam selados no serviço até que um dos seus dispositivos os transforme em tarefa.',
  'inbox.copy': 'Copiar',
  'inbox.copied': 'Copiado',
  'inbox.landsIn': 'As tarefas vão para',
  'inbox.inboxList': 'Caixa de entrada',
  'inbox.howItWorks':
    'O assunto vira a tarefa e é lido como texto digitado, então datas, etiquetas e listas funcionam. O texto do e-mail vai para as notas. Até {perTask} anexos de {size} cada, {perDay} e-mails por dia.',
  'inbox.privacy': 'O serviço não consegue ler seus e-mails: eles são selados com a sua chave ao chegar. E-mails que nenhum dispositivo busca são apagados após {days} dias.',
  'inbox.regenerate': 'Novo endereço',
  'inbox.regenerateConfirm': 'Criar um novo endereço? O antigo para de funcionar na hora.',
  'inbox.turnOff': 'Desativar',
  'inbox.turnOffConfirm': 'Desativar a caixa de entrada de e-mail? E-mails enviados ao endereço não chegarão mais.',
  'inbox.turnOffConfirmPending': {
    one: 'Desativar a caixa de entrada de e-mail? {n} e-mail ainda espera e será perdido.',
    many: 'Desativar a caixa de entrada de e-mail? {n} e-mails ainda esperam e serão perdidos.',
    other: 'Desativar a caixa de entrada de e-mail? {n} e-mails ainda esperam e serão perdidos.',
  },
  'inbox.failed': 'Não deu certo. Tente novamente mais tarde.',
  'inbox.noSubject': '(sem assunto)',
  'inbox.fromLine': 'De: {from}',
  'inbox.taskAddedFromEmail': 'Tarefa adicionada do e-mail: {title}',
  'inbox.open': 'Abrir',
  'inbox.address': 'Seu endereço de entrada',
} satisfies TranslationTable;
