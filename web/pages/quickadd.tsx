import { createRoot } from 'react-dom/client';
import '../styles/global.css';
import './smallPages.css';
import { QuickAddApp } from './QuickAddApp';
import { startSmallPage } from './smallPage';

startSmallPage();
const root = document.getElementById('root');
if (root) createRoot(root).render(<QuickAddApp />);
