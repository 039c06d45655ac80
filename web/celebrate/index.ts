export { XP_RULES, xpEarned, xpForFocusSession, xpForTask } from './xp';
